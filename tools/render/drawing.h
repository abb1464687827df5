#pragma once

#include <QDomDocument>
#include <QStringList>

#include <vector>

namespace kob {

/// An SVG source together with everything that it borrows from other sources.
struct Drawing {
    /// Self-contained, and in the dialect that Qt Svg reads.
    QDomDocument svg;
    /// The absolute path of every file that went into it.
    QStringList files;
};

/// Reads a source and follows its `<use href="other.svg#id">` and `<use href="other.svg">` references,
/// which Qt Svg cannot. Throws when a file is unreadable, or an id is unknown or given twice.
[[nodiscard]] Drawing loadDrawing(const QString& path);

/// Every element below `root`, in document order. The list stays valid while the document is edited.
[[nodiscard]] std::vector<QDomElement> descendants(const QDomElement& root);

} // namespace kob

/*
 * Loads an SVG and makes it self-contained. Files that `use` elements refer to are copied into the
 * document, and so are the files that those refer to in turn. References are then rewritten to
 * local ids, and a last pass checks that ids are unique and that references lead somewhere.
 * Drawing::files gathers the sources and also tells which ones are already in.
 */
#include "drawing.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace kob {
namespace {

QDomDocument parse(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("cannot read %1: %2").arg(path, file.errorString()));

    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(&file, &error, &line))
        throw Failure(QString("%1:%2: %3").arg(path, QString::number(line), error));
    return document;
}

/// Copies a whole file into the drawing's definitions, as a group that has the file's name for its id.
QDomElement embed(Drawing& drawing, const QFileInfo& file)
{
    // A node belongs to its document, so the other file's root is imported, with all its children,
    // before it can be inserted.
    QDomElement group = drawing.svg.importNode(parse(file.filePath()).documentElement(), true).toElement();
    group.setTagName("g");
    // Takes the place of any id the root had. The folder isn't part of it, so two files with the
    // same name in different folders collide, and checkIds reports that.
    group.setAttribute("id", file.fileName());

    QDomElement root = drawing.svg.documentElement();
    root.insertBefore(drawing.svg.createElement("defs"), root.firstChild()).appendChild(group);
    drawing.files.append(file.absoluteFilePath());
    return group;
}

// Paths are relative to the file that contains the reference, hence `folder`. In /a/b/x.svg,
// "../props.svg#tree" reads /a/props.svg and becomes "#tree", while "../props.svg" becomes
// "#props.svg".
void resolveReferences(Drawing& drawing, const QDomElement& root, const QDir& folder)
{
    // The list is taken before anything is embedded, so this loop doesn't meet the elements that
    // embed adds. Those are resolved by the recursive call, against their own folder.
    for (QDomElement element : descendants(root)) {
        if (element.tagName() != "use")
            continue;
        const QString path = element.attribute("href").section('#', 0, 0);
        const QString id = element.attribute("href").section('#', 1);
        const QFileInfo file(QDir::cleanPath(folder.absoluteFilePath(path)));

        // embed records the file before the recursion starts, so files that refer to each other
        // don't recurse forever.
        if (!path.isEmpty() && !drawing.files.contains(file.absoluteFilePath()))
            resolveReferences(drawing, embed(drawing, file), file.dir());
        element.removeAttribute("href");
        element.setAttribute("xlink:href", '#' + (id.isEmpty() ? file.fileName() : id));
    }
}

// Qt Svg would draw nothing, or the wrong thing, and carry on.
void checkIds(const QDomElement& root)
{
    const std::vector<QDomElement> elements = descendants(root);
    QSet<QString> ids;
    for (const QDomElement& element : elements) {
        if (!element.hasAttribute("id"))
            continue;
        const QString id = '#' + element.attribute("id");
        if (ids.contains(id))
            throw Failure(id + " is defined twice");
        ids.insert(id);
    }
    for (const QDomElement& element : elements) {
        if (element.tagName() == "use" && !ids.contains(element.attribute("xlink:href")))
            throw Failure(element.attribute("xlink:href") + " is not defined");
    }
}

} // namespace

Drawing loadDrawing(const QString& path)
{
    const QFileInfo file(path);
    // The source itself counts as included, so a reference back to it isn't embedded again.
    Drawing drawing{.svg = parse(path), .files = {file.absoluteFilePath()}};
    QDomElement root = drawing.svg.documentElement();
    root.setAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
    resolveReferences(drawing, root, file.dir());
    checkIds(root);
    return drawing;
}

std::vector<QDomElement> descendants(const QDomElement& root)
{
    std::vector<QDomElement> found;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const std::vector<QDomElement> below = descendants(child);
        found.push_back(child);
        // The parent goes before its descendants. The elements are handles to the document's own
        // nodes, so changes made through them change the document.
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace kob

#pragma once

#include "documents/download_status.h"
#include "widgets/card.h"
#include "widgets/page.h"

namespace kob {

// The table of a category's files. A wide one has a column for the dates; in a narrow one each date stands
// under its title.

/// The titles of the columns, which stay under the top bar while the page scrolls.
class FileTableHeader final : public PageHeader {
public:
    using PageHeader::PageHeader;

    /// The header is `ww` wide, and the table in its middle `w_rif`.
    void aggiornaDim(double ww, double w_rif);

private:
    Rect& back_ = creaRect(*this, {});
    Text& icon_ = creaTextBold(*this, "Type", 12);
    Text& name_ = creaTextBold(*this, "Name", 12);
    Text& date_ = creaTextBold(*this, "Date", 12);
    Text& status_ = creaTextBold(*this, "Status", 12);
    Underline& linea_ = add<Underline>();
};

/// A file's kind, title, date and download state.
class FileRow final : public Card {
public:
    FileRow(Stage& stage, Context& context);

    /// Lay the row out again afterwards.
    void aggiornaDati(const SharedFile& dati);
    /// Shows or hides the red dot.
    void setNew(bool isNew) { notifica_.setShown(isNew); }
    void aggiorna(double width);

private:
    Image& icon_;
    WrappedText& name_ = creaTextGroup(*this, {}, 12);
    Text& date_ = creaText(*this, {}, 12, app_color_grigio);
    DownloadStatus& status_;
    Underline& linea_ = add<Underline>();
    Rect& notifica_;
    /// Since the last change of data.
    std::optional<double> laidOutWidth_;
};

inline FileTableHeader& creaIntestazioneFiles(Group& parent)
{
    return parent.add<FileTableHeader>();
}

inline FileRow& creaRigaFiles(Group& parent, Context& context)
{
    return parent.add<FileRow>(context);
}

} // namespace kob

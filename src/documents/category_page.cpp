/*
 * Lists the files of one category as table rows under a header, with a dot on those marked as new.
 * The read takes the marks from the database before it fills the rows, and opening the page then
 * clears them for the whole category. So the dots in view come from the earlier read, and the next
 * read removes them.
 */
#include "documents/category_page.h"

#include "documents/file_selection.h"
#include "documents/file_table.h"
#include "documents/language_button.h"
#include "state/new_file_marks.h"
#include "widgets/keyed_rows.h"
#include "widgets/open_file.h"

namespace kob {
namespace {

class CategoryPage final : public Page {
public:
    CategoryPage(Scene& scene, Sync& sync, const FileCategory& dato)
        : Page(scene, dato.tit), categoryId_(dato.id)
    {
        intest = &tit_;
        aggiorna_funct = [&sync] { sync.aggiornaDatiFile(); };
    }

private:
    void readData() override
    {
        Connection db = context().database.open();
        // Read once for the whole table, so that each row needs only a lookup in the set.
        const QSet<QString> marked = new_files::markedIds(db);
        tab_.show(
            filesOfCategory(context(), categoryId_), &SharedFile::id,
            [this](const SharedFile&) -> FileRow& { return creaRigaFiles(*this, context()); },
            [this, marked](FileRow& row, const SharedFile& file) {
                row.aggiornaDati(file);
                row.setNew(marked.contains(file.id()));
                // Set again on every read with its own copy of the file, so a row that is kept
                // opens the file as last read.
                row.funct = [this, file] { openDocument(gg, file); };
            });
        // Depends on the rows just shown, so it must follow them; the layout tests the same
        // emptiness before it gives the text a place.
        no_files_.setShown(tab_.empty());
        language_.relabel();
    }

    void opened() override
    {
        // Should this fail, the files only stay marked until the next visit.
        std::ignore =
            context().database.write([this](Connection& db) { new_files::clearCategory(db, categoryId_); });
        // The others count their badges again. This page joins them afterwards, and so keeps its dots.
        context().views.groups_fileshare.refresh();
        context().views.groups_fileshare.add(*this);
    }

    void layOut(Column& column) override
    {
        // The header spans the whole screen but takes the table's width too, to line its labels up
        // with the narrower rows.
        tit_.aggiornaDim(screenSize().width(), w_rif());
        column.place(tit_);
        if (tab_.empty())
            column.place(no_files_, kHalfGap);
        for (FileRow* row : tab_)
            column.place(*row, 0, w_rif());
    }

    QString categoryId_;
    FileTableHeader& tit_ = creaIntestazioneFiles(*this);
    Text& no_files_ = creaTextItalic(*this, "No files", 12, app_color_grigio);
    KeyedRows<FileRow> tab_{*this};
    LanguageButton language_{*this, context().stores.dati_fileshare, LanguageScope::SharedExperiences};
};

} // namespace

std::unique_ptr<Page> creaPaginaFiles(Scene& gg, Sync& sync, const FileCategory& dato)
{
    return std::make_unique<CategoryPage>(gg, sync, dato);
}

} // namespace kob

#pragma once

#include "home/file_tile.h"
#include "widgets/keyed_rows.h"
#include "widgets/section_card.h"

namespace kob {

/// The section card of the shared experiences: a row of the first files that the user may read, and a
/// badge that counts the new ones. It follows the file share by itself.
class FileCard final : public SectionCard {
public:
    /// A tap runs `onOpen`, unless there is no file to see.
    FileCard(Scene& scene, const QString& title, const QString& description, Action onOpen);

    void aggiornaDati();

private:
    void layOutContent(Column& column) override;
    void showTiles();

    Scene& gg;
    std::vector<SharedFile> files_;
    /// The row of tiles.
    Group& desc_ = creaGruppo(*this);
    Text& text_no_files_ = creaTextItalic(desc_, "No files uploaded!", 12, app_color_grigio);
    KeyedRows<FileTile> tab_;
};

inline FileCard& creaBottonePrimaPaginaFile(Group& parent, Scene& gg, const QString& title,
                                            const QString& description, Action onOpen)
{
    return parent.add<FileCard>(gg, title, description, std::move(onOpen));
}

} // namespace kob

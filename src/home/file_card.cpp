/*
 * Feeds the card from the stores and the database and spreads its tiles evenly over the row.
 * aggiornaDati filters the files by kind and login level, then counts the new ones; showTiles
 * alone decides how many fit. A data change and a new layout both end in showTiles, which reads
 * files_ and the width of desc_.
 */
#include "home/file_card.h"

#include "state/new_file_marks.h"

#include <span>

namespace kob {
namespace {

constexpr double kBadgeRoom = 80;
constexpr double kNarrowestTile = 75;
constexpr double kIdleArrowAlpha = 0.25;

} // namespace

FileCard::FileCard(Scene& scene, const QString& title, const QString& description, Action onOpen)
    : SectionCard(scene.screen(), title, description), gg(scene)
{
    heading_.setTitleInset(kBadgeRoom);
    funct = [this, onOpen = std::move(onOpen)] {
        if (!tab_.empty())
            onOpen();
    };
    gg.context().views.groups_fileshare.add(*this);
    aggiornaDati();
}

void FileCard::aggiornaDati()
{
    const Context& context = gg.context();
    files_ = sharedFiles(context.stores);
    std::erase_if(files_, [level = context.dati_login.level()](const SharedFile& file) {
        return !file.isSharedExperience() || !file.isWithin(level);
    });
    showTiles();

    Connection db = context.database.open();
    aggiornaNot2(new_files::countAll(db));
}

void FileCard::layOutContent(Column& column)
{
    desc_.setSize({column.width(), FileTile::kHeight});
    column.place(desc_, kHalfGap);
    showTiles();
}

void FileCard::showTiles()
{
    // Counted with a gap after every tile, the last one too.
    const double room = desc_.width() + kGap;
    const auto places = static_cast<std::size_t>(room / (kNarrowestTile + kGap));
    double placed = 0;
    tab_.show(
        std::span(files_).first(std::min(places, files_.size())), &SharedFile::id,
        [this](const SharedFile&) -> FileTile& { return creaFile(desc_, gg); },
        [&](FileTile& tile, const SharedFile& file) {
            // Were kGap 10, a row of 400 would give 410 / 85 = 4 places and a pitch of 102.5, so
            // tiles are 92.5 wide and the fourth ends at 400. With no places the span is empty,
            // and there is no tile to divide for.
            const double pitch = room / static_cast<double>(places);
            tile.show(file, pitch - kGap);
            tile.setLeft(pitch * placed++);
        });

    text_no_files_.setCenter(desc_.bounds().center()).setShown(tab_.empty());
    freccia_.setAlpha(tab_.empty() ? kIdleArrowAlpha : 1);
}

} // namespace kob

#pragma once

#include "widgets/control.h"
#include "widgets/download_poller.h"
#include "widgets/open_file.h"
#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// One shared file in small: its kind, the start of its title and how far its download has come.
/// A tap opens it.
class FileTile final : public Control {
public:
    static constexpr double kHeight = 80;

    explicit FileTile(Scene& gg);

    void show(const SharedFile& file, double width);

private:
    void showProgress(const std::optional<QString>& progress);

    SharedFile file_;
    Rect& back_ = creaRect(*this, {}, withAlpha(app_color_azzurro_scuro, 0.5));
    Image& icon_ = createImage(*this, {}, kFileIconSize);
    Text& nome_ = creaText(*this, {}, 12);
    Text& status_ = creaTextItalic(*this, {}, 8, app_color_grigio);
    DownloadPoller tim_;
};

inline FileTile& creaFile(Group& parent, Scene& gg)
{
    return parent.add<FileTile>(gg);
}

} // namespace kob

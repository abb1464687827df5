/*
 * Looks a document's extension up in one table that gives both its icon and the way it opens.
 * Documents and photos then meet in `open`, which checks that the file is present and picks the
 * host, the viewer or the player.
 */
#include "widgets/open_file.h"

#include "widgets/viewer_page.h"

namespace kob {
namespace {

enum class Opening { Never, InViewer, InPlayer };

struct FileKind {
    const char* extension;
    const char* icon;
    Opening opening;
};

constexpr FileKind kOtherKind{"", "icon_file_unk.png", Opening::Never};
constexpr FileKind kKinds[] = {
    {"png", "icon_file_img.png", Opening::InViewer},  {"jpg", "icon_file_img.png", Opening::InViewer},
    {"jpeg", "icon_file_img.png", Opening::InViewer}, {"pdf", "icon_file_pdf.png", Opening::InViewer},
    {"mp4", "icon_file_mp4.png", Opening::InPlayer},
};

FileKind kindOf(const SharedFile& file)
{
    for (const FileKind& kind : kKinds)
        if (file.extension() == kind.extension)
            return kind;
    // An extension outside the table still gets an icon, but neither the viewer nor the player.
    return kOtherKind;
}

void open(Scene& gg, const FileName& name, const QString& extension, const QString& title, Opening opening)
{
    const Context& context = gg.context();
    if (!context.documents.contains(name))
        return;
    // This comes before the look at `opening`: on Android the extension alone names the message,
    // such as "pdfOpen" for "pdf".
    if (context.device().isAndroid())
        context.host.sendMessage(extension + "Open", name.text());
    else if (opening == Opening::InViewer)
        gg.creaNuovaPagina(creaPaginaPdfReader(gg, name, title));
    else if (opening == Opening::InPlayer)
        gg.system().playVideo(context.documents.path(name));
}

} // namespace

void openDocument(Scene& gg, const SharedFile& file)
{
    open(gg, file.localName(), file.extension(), file.title(), kindOf(file).opening);
}

void openPhoto(Scene& gg, const FileName& photo, const QString& title)
{
    // Photos skip the table and are meant for the viewer whatever their extension, which serves
    // only the Android message.
    open(gg, photo, getExtFromUrl(photo.text()), title, Opening::InViewer);
}

QString fileIcon(const SharedFile& file)
{
    return kindOf(file).icon;
}

} // namespace kob

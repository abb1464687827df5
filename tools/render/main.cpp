// Renders one SVG source of assets/ into the picture files that the app loads.

#include "animation.h"
#include "drawing.h"
#include "failure.h"
#include "raster.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <array>
#include <iostream>

namespace kob {
namespace {

// One size in which a picture is written: what is added to its file name, and the pixels for each
// point.
struct Density {
    const char* suffix;
    double factor;
};

// The plain size stays first, because `run` names the first raster as the target in the depfile.
constexpr std::array<Density, 4> kDensities{{{"", 1}, {"@15x", 1.5}, {"@2x", 2}, {"@3x", 3}}};
// Frame 15 shows the animation at 0.5 seconds.
constexpr Seconds kFramePeriod{1.0 / 30};
// Indenting would add white space to the texts.
constexpr int kNoIndent = -1;

QString withSuffix(QString path, const QString& suffix)
{
    return path.insert(path.lastIndexOf('.'), suffix);
}

std::vector<Raster> densityVariants(const Drawing& drawing, const QString& output)
{
    std::vector<Raster> rasters;
    rasters.reserve(std::size(kDensities));
    for (const auto& [suffix, factor] : kDensities)
        rasters.push_back({drawing.svg.toByteArray(kNoIndent), factor, withSuffix(output, suffix)});
    return rasters;
}

// Frames keep the default density of 1. Numbering starts at 0, so the last frame stands at (count
// - 1) / 30 seconds: an animation of one second needs 31 frames to reach its final value.
std::vector<Raster> frames(const Drawing& drawing, const QString& output, int count)
{
    std::vector<Raster> rasters;
    rasters.reserve(count);
    for (int frame = 0; frame < count; ++frame) {
        rasters.push_back({.svg = stillAt(drawing.svg, frame * kFramePeriod).toByteArray(kNoIndent),
                           .path = withSuffix(output, QString("_%1").arg(frame))});
    }
    return rasters;
}

void loadFonts(const QDir& folder)
{
    for (const QFileInfo& face : folder.entryInfoList({"*.ttf"})) {
        // Qt answers with a negative id when it can't load a font. Stopping here keeps a picture
        // from being drawn with a substitute.
        if (QFontDatabase::addApplicationFont(face.filePath()) < 0)
            throw Failure("cannot load " + face.filePath());
    }
}

// Takes the target and sources by value because replacing edits them in place. Spaces are escaped,
// since Make would otherwise read one path as two.
void writeDepfile(const QString& path, QString target, QStringList sources)
{
    const QString rule = target.replace(" ", "\\ ") + ": " + sources.replaceInStrings(" ", "\\ ").join(' ');
    // QSaveFile puts the new content in place only on commit, so a failed write leaves an earlier
    // depfile intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rule.toUtf8() + '\n') < 0 || !file.commit())
        throw Failure("cannot write " + path);
}

void run(const QStringList& arguments)
{
    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument("source", "The SVG file.");
    options.addPositionalArgument("output", "NAME.png or NAME.jpg; its density variants go beside it.");
    options.addOptions({
        {"frames", "Write an animation's frames instead, as NAME_0, NAME_1, ...", "count"},
        {"fonts", "Load the fonts of this folder.", "folder"},
        {"depfile", "List the files that were read, as a Make rule.", "file"},
    });
    // Ends the process itself for an unknown option or a request for help. showHelp below doesn't
    // return either.
    options.process(arguments);
    if (options.positionalArguments().size() != 2)
        options.showHelp(EXIT_FAILURE);

    // Fonts must be loaded before anything is drawn, or the texts would fall back to other fonts.
    if (options.isSet("fonts"))
        loadFonts(options.value("fonts"));
    const Drawing drawing = loadDrawing(options.positionalArguments().first());
    const QString output = options.positionalArguments().last();
    // A missing option, or one that isn't a number, gives 0 and so selects the density variants.
    const int frameCount = options.value("frames").toInt();
    const std::vector<Raster> rasters =
        frameCount > 0 ? frames(drawing, output, frameCount) : densityVariants(drawing, output);
    writeRasters(rasters);
    // Reached only if every picture was written, as writeRasters throws otherwise. The rule names
    // the first picture for the whole set.
    if (options.isSet("depfile"))
        writeDepfile(options.value("depfile"), rasters.front().path, drawing.files);
}

} // namespace
} // namespace kob

int main(int argc, char** argv)
{
    // A build machine has no desktop session, and Qt would complain of that once for every picture.
    const QTemporaryDir runtimeFolder;
    // Both variables must be set before the application is constructed, which is when Qt picks its
    // platform. The folder is declared before the application and so is removed after it is gone.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        kob::run(QGuiApplication::arguments());
    } catch (const kob::Failure& failure) {
        std::cerr << "kob-render: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

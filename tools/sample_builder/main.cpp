// Turns the sources of the stand-in server's sample data into what it serves:
//
//     sample-builder SOURCE_DIR FONT_DIR OUTPUT_DIR
//
// "x.jpg.svg" and "x.png.svg" become pictures, "x.pdf.html" becomes a PDF, and the rest is copied.

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>

#include <iostream>
#include <stdexcept>

namespace {

constexpr int kJpegQuality = 85;
// The layout of the PDFs is measured in these dots, see printDocument.
constexpr int kPdfDotsPerInch = 96;
const QMarginsF kPdfMarginsMm(18, 18, 18, 18);

// The roots of the two trees. A file keeps its relative path from one to the other, less the last
// suffix if it is converted.
struct Folders {
    QDir source;
    QDir output;
};

// Turns a failed step into an exception that names the file, which `main` prints before it exits
// with a failure.
void require(bool succeeded, const QString& path)
{
    if (!succeeded)
        throw std::runtime_error("cannot process " + path.toStdString());
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), path);
    return file.readAll();
}

void save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), path);
}

/// Qt Svg follows no reference into another file, so the shared props are pasted into each drawing.
QByteArray withProps(QByteArray drawing, const Folders& folders)
{
    const QByteArray props = contentOf(folders.source.filePath("props.svg"));
    // Takes the props from their definitions up to the closing tag of their root, so that no
    // second root element gets into the drawing.
    const qsizetype first = props.indexOf("<defs>");
    // The paste goes right after the first '>' in the drawing. That has to be the end of its root
    // tag, so nothing with a '>' may come before the root, not even an XML declaration.
    return drawing.insert(drawing.indexOf('>') + 1, props.mid(first, props.lastIndexOf("</svg>") - first));
}

void drawPicture(const QString& source, const QString& target, const Folders& folders)
{
    QSvgRenderer drawing(withProps(contentOf(source), folders));
    require(drawing.isValid(), source);
    QImage picture(drawing.defaultSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and this format has no transparency, so the background
    // must be painted first.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawing.render(&painter);
    // The painter has to be finished before the image is saved.
    painter.end();
    // The target's suffix decides the format, and -1 leaves the quality to Qt.
    require(picture.save(target, nullptr, target.endsWith(".jpg") ? kJpegQuality : -1), target);
}

void printDocument(const QString& source, const QString& target, const Folders& folders)
{
    QPdfWriter pdf(target);
    // Resolution and layout are set first because pdf.width() and pdf.height() depend on them. A4
    // is 210 mm wide, less two margins of 18 mm leaves 174 mm, which is about 658 dots at 96 per
    // inch.
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setPageLayout(
        {QPageSize(QPageSize::A4), QPageLayout::Portrait, kPdfMarginsMm, QPageLayout::Millimeter});

    QTextDocument document;
    document.setDefaultFont(QFont("Raleway"));
    // Qt applies a default style sheet only to HTML that is set afterwards, so this must stay
    // before setHtml.
    document.setDefaultStyleSheet(contentOf(folders.source.filePath("print.css")));
    // Pictures come from the output folder, so they must have been made by now. A path such as
    // "/img/a.png" is read from "www/img/a.png" there; it needs its leading slash, since none is
    // added.
    document.setResourceProvider([&](const QUrl& url) {
        const QImage picture(folders.output.filePath("www" + url.path()));
        require(!picture.isNull(), url.path());
        return picture;
    });
    document.setHtml(contentOf(source));
    // With a page size of its own the document is printed as laid out. Without one, print() would
    // paginate a copy with margins of its own, on top of those of the PDF.
    document.setPageSize(QSizeF(pdf.width(), pdf.height()));
    // The title is read from the HTML, so it is known only after setHtml.
    pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    document.print(&pdf);
}

// The folders aren't needed here, but the signature must match Conversion.
void copy(const QString& source, const QString& target, const Folders&)
{
    save(target, contentOf(source));
}

using Conversion = void (*)(const QString& source, const QString& target, const Folders&);

void convert(const QString& name, const QString& targetName, Conversion conversion, const Folders& folders)
{
    // QFile and the image and PDF writers don't create missing folders.
    folders.output.mkpath(QFileInfo(targetName).path());
    conversion(folders.source.filePath(name), folders.output.filePath(targetName), folders);
}

void convertAll(const Folders& folders)
{
    QStringList documents;
    // Files directly in the source folder, such as props.svg and print.css, serve the conversions
    // and aren't copied to the output.
    for (const char* folder : {"lists", "www"}) {
        for (QDirIterator it(folders.source.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString name = folders.source.relativeFilePath(it.next());
            // Documents are tested for by their double suffix, so an ordinary HTML page is copied
            // like any other file.
            if (name.endsWith(".pdf.html"))
                documents.append(name);
            else if (name.endsWith(".svg"))
                convert(name, name.section('.', 0, -2), drawPicture, folders);
            else
                convert(name, name, copy, folders);
        }
    }
    // Last, because they show the pictures.
    for (const QString& name : documents)
        convert(name, name.section('.', 0, -2), printDocument, folders);
}

/// The size of a document is known only once it is made.
void fillInFileSizes(const QDir& output)
{
    const QString path = output.filePath("lists/files.json");
    QJsonObject list = QJsonDocument::fromJson(contentOf(path)).object();
    // Text that isn't valid JSON, or isn't an object, parses to an empty object and is reported
    // here.
    require(!list.isEmpty(), path);
    QJsonArray records;
    for (const QJsonValue entry : list.value("records").toArray()) {
        QJsonObject record = entry.toObject();
        const QFileInfo document(output.filePath("www" + entry["Fileshare_percorso"].toString()));
        // The size is stored as a text, not as a number. A document that doesn't exist counts as
        // "0".
        record["Fileshare_dimensione"] = QString::number(document.size());
        records.append(record);
    }
    // `records` is a separate copy, so the list changes only when it is put back.
    list["records"] = records;
    save(path, QJsonDocument(list).toJson());
}

/// For the drawings and documents here, and for the web pages.
void installFonts(const QDir& fonts, const QDir& output)
{
    output.mkpath("www/fonts");
    for (const QFileInfo& file : fonts.entryInfoList(QDir::Files)) {
        save(output.filePath("www/fonts/" + file.fileName()), contentOf(file.filePath()));
        if (file.suffix() == "ttf")
            require(QFontDatabase::addApplicationFont(file.filePath()) >= 0, file.filePath());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        const QStringList arguments = QGuiApplication::arguments();
        // The program's own name and the three folders.
        if (arguments.size() != 4)
            throw std::runtime_error("usage: sample-builder SOURCE_DIR FONT_DIR OUTPUT_DIR");
        const Folders folders{.source = arguments[1], .output = arguments[3]};
        // The order matters: drawings and documents need the fonts, and the sizes can be read only
        // from finished documents and a list that convertAll has copied.
        installFonts(arguments[2], folders.output);
        convertAll(folders);
        fillInFileSizes(folders.output);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "sample-builder: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

#pragma once

#include "widgets/bar_button.h"
#include "widgets/column.h"
#include "widgets/scene.h"
#include "widgets/shapes.h"

namespace kob {

class NativeView;

/// A band at the top of a page. It scrolls away with the page, but does not follow it down past its start.
class PageHeader : public Control {
public:
    using Control::Control;

    /// With one, this much of the header stays in view under the top bar.
    std::optional<double> min_h;
};

/// One screen of the page stack.
///
/// A page makes its fixed parts in its constructor, brings them in line with the data in `readData` and
/// says where they stand in `layOut`. The first build, every rebuild and every change of size run through
/// those two; the page's size, its scroll position and the top bar are looked after here.
class Page : public Group {
public:
    Page(Scene& scene, QString title);

    /// Not displayed: the top bar shows the operator's logo.
    QString titolo;
    /// From the right edge of the bar. After a change, call `gg.aggiornaTasti()`.
    std::vector<BarEntry> tasti_barra;
    /// What a pull on the page starts. The refresh line then runs until the next `aggiornaDati`.
    Action aggiorna_funct;
    /// A child of the page, placed first in `layOut`; or null.
    PageHeader* intest = nullptr;

    /// Reads the data again and lays the page out. A covered page puts that off until it comes back.
    void aggiornaDati();
    /// Lays the page out again. Its top edge stays where it is.
    void aggiorna();

    /// Goes back to the page beneath, if this one is on top.
    void close();
    /// For as long as this input exists, the page stands so that it is clear of the keyboard.
    void keepAboveKeyboard(DisplayObject& input);

    /// True once the page has slid to the front; false as soon as it starts to leave it.
    Signal<bool> frontChanged;
    /// After each layout, when the page has its new size.
    Signal<> laidOut;

    [[nodiscard]] Scene& scene() const { return gg; }

    // For the navigation shell.

    /// The first build, once the page is on the stack.
    void open();
    void cover() { covered_ = true; }
    void uncover();
    /// Moves the page to where it belongs: into its range, or clear of the keyboard.
    void findRest();

protected:
    [[nodiscard]] Context& context() const { return gg.context(); }
    [[nodiscard]] QSizeF screenSize() const { return stage().size(); }
    /// The width of the content. The column of `layOut` lies a gap inside it on either side.
    [[nodiscard]] double w_rif() const;
    [[nodiscard]] bool isNarrow() const;
    /// The whole layout of a page that is one view, from the top bar to the bottom of the screen.
    void fillWith(NativeView& view, Column& column) const;

    Scene& gg;

private:
    virtual void readData() {}
    /// Runs once, after the first `readData` and `layOut`.
    virtual void opened() {}
    /// `column` starts under the top bar. The page grows to its end, and never is shorter than the screen.
    virtual void layOut(Column& column) = 0;

    void rebuild();

    Rect& back_ = creaRect(*this, {}, app_back2);
    Weak<DisplayObject> aboveKeyboard_;
    bool covered_ = false;
    bool stale_ = false;
};

} // namespace kob

#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "app/appcontext.h"

namespace velmora::app {

// How the window looks: the operator's five colours (text, editable fields,
// read-only fields, descriptions, background) chosen from the View menu, the
// hints switch, the three window layouts cycled by "Vista ridotta" and the
// flight-test tab's menu item. The colours live in the bench state and last
// until the program ends; the window paints its widgets from them whenever
// schemeChanged is emitted.
class Appearance : public QObject {
    Q_OBJECT
  public:
    enum Colour { TextColour, EditableFields, ReadOnlyFields, Descriptions, Background };
    enum Layout : quint8 { Full = 0, Reduced = 1, MeasuresOnly = 2 };

    // What a layout shows. The window shares the space among what is shown.
    struct LayoutParts {
        bool pages;           // the main tab control (else the live measures alone)
        bool headSide;        // head picture, status and environment grids
        bool bars;            // top bar, bottom bar, status bar
        bool compactLoadBar;  // the load bar on its own, with its overload mark
    };

    // Asks for a colour starting from `initial`; nothing when cancelled.
    using ColourChooser =
        std::function<std::optional<quint32>(quint32 initial, const QString& title)>;

    explicit Appearance(AppContext& ctx, QObject* parent = nullptr);
    void setColourChooser(ColourChooser chooser) { chooser_ = std::move(chooser); }

    // Applies the scheme: C read-only fields, T text, C1 descriptions,
    // C2 background, C3 editable fields.
    void coloremisure(quint32 c, quint32 t, quint32 c1, quint32 c2, quint32 c3);
    // The scheme of the bench state.
    void applyScheme();

    // View > the five colour items.
    void chooseColour(Colour which);
    void MenuItem35Click() { chooseColour(TextColour); }
    void MenuItem36Click() { chooseColour(EditableFields); }
    void MenuItem37Click() { chooseColour(ReadOnlyFields); }
    void MenuItem38Click() { chooseColour(Descriptions); }
    void MenuItem39Click() { chooseColour(Background); }
    quint32 colour(Colour which) const;

    // View > Descrizioni: hints on or off.
    void MenuItem34Click();
    bool hintsShown() const;

    // View > Vista ridotta: full -> reduced -> measures only -> full.
    void VistaRidottaClick();
    Layout layout() const { return Layout(ctx_.bench.MODOVISTA % 3); }
    static LayoutParts parts(Layout layout);

    // View > Test di volo: shows or hides the flight-test tab.
    void ShowFlightTestClick();

    // "$" and the eight upper-case hex digits of a colour 0x00BBGGRR.
    static QString colourCode(quint32 colour);
    static QString codeField(Colour which);
    static QString menuItem(Colour which);
    static QString dialogTitle(Colour which);

  signals:
    void schemeChanged();
    void layoutChanged(int layout);

  private:
    quint32& slot(Colour which);

    AppContext& ctx_;
    ColourChooser chooser_;
    // The colour dialog opens with the colour it last gave.
    quint32 dialogColour_ = 0x00FFFFFF;
};

}  // namespace velmora::app

// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: its settings and every component with its place,
// size, texts and bound events, created in drawing order (the first created
// is drawn at the bottom).
#include "Un_primaria.h"

#include "artwork.h"
#include "raw_picture.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <utility>
#include <vector>

namespace {

constexpr int kClientWidth = 680;
constexpr int kClientHeight = 563;
constexpr int kFontSize = 22; // layout units, one unit a pixel at scale 1
// Milliseconds after each second of the wall clock at which the timer ticks:
// enough to take a busy machine's delays, well short of the next second.
constexpr int kTimerWallClockPhase = 50;

struct Box
{
    int left, top, width, height;
};

struct LabelSpec
{
    TLabel *TForm_Primaria::*member;
    Box box;
    const char *text;
    bool bold;
    TTextAlign align;
};

// Where a picture's pixels are kept: where the program file holds them, or
// in the process's own memory.
enum class Pixels
{
    Linked,
    Owned,
};

struct ImageSpec
{
    TImage *TForm_Primaria::*member;
    Box box;
    const char *picture;
    Pixels pixels = Pixels::Linked;
};

struct DialSpec
{
    TArcDial *TForm_Primaria::*member;
    Box box;
    void (TForm_Primaria::*onChange)(TObject *);
};

// Components in their order of creation, which is the drawing order.
//
// The panels lie under the counters, so parts of them are drawn again at
// every tick; they are copied into the process's own memory, where reading
// them costs a tenth of reading the program file's pages anew each second
// (measured: 20-40 us against 180-380 us for one tick's repaint). The
// reticles are drawn only when the pointers turn and stay where they are.
const ImageSpec kPanels[] = {
    {&TForm_Primaria::IMG_PannelloSec, {8, 448, 650, 110}, "panel_lower", Pixels::Owned},
    {&TForm_Primaria::IMG_Pannello, {8, 336, 650, 110}, "panel_upper", Pixels::Owned},
};

const ImageSpec kReticles[] = {
    {&TForm_Primaria::IMG_InTak, {336, 8, 320, 320}, "tak_pointer"},
    {&TForm_Primaria::IMG_InSky, {8, 8, 320, 320}, "sky_pointer"},
    {&TForm_Primaria::IMG_QdTak, {336, 8, 320, 320}, "tak_dial"},
    {&TForm_Primaria::IMG_QdSky, {8, 8, 320, 320}, "sky_dial"},
};

constexpr TTextAlign kCaption = TTextAlign::Leading;
constexpr TTextAlign kValue = TTextAlign::Trailing;

// The timer is created between the sixth and seventh of these labels, the
// style book after the last.
const LabelSpec kLabelsBeforeTimer[] = {
    {&TForm_Primaria::LB_TimeFromPreviousPeak, {180, 404, 120, 25}, "00:00:00", true, kValue},
    {&TForm_Primaria::LB_SMLT, {504, 515, 120, 25}, "00:00:00", false, kValue},
    {&TForm_Primaria::LB_SMGT, {504, 469, 120, 25}, "00:00:00", false, kValue},
    {&TForm_Primaria::LB_LB_SMLT, {368, 515, 81, 25}, "SMLT:", false, kCaption},
    {&TForm_Primaria::LB_LB_SMGT, {368, 469, 81, 25}, "SMGT:", false, kCaption},
    {&TForm_Primaria::LB_TimeToNextPeak, {504, 404, 120, 25}, "00:00:00", true, kValue},
};

const LabelSpec kLabelsAfterTimer[] = {
    {&TForm_Primaria::LB_LB_PreviousPeak, {44, 358, 145, 25}, "Pre. Peak:", false, kCaption},
    {&TForm_Primaria::LB_LB_TimeFromPreviousPeak, {44, 404, 145, 25}, "Time From:", false, kCaption},
    {&TForm_Primaria::LB_LB_NextPeak, {369, 358, 145, 25}, "Next Peak:", false, kCaption},
    {&TForm_Primaria::LB_LB_TimeTo, {369, 404, 120, 25}, "Time To:", false, kCaption},
};

const LabelSpec kLabelsOnPanels[] = {
    {&TForm_Primaria::LB_PreviousPeak, {180, 358, 120, 25}, "00:00:00", false, kValue},
    {&TForm_Primaria::LB_NextPeak, {504, 358, 120, 25}, "00:00:00", false, kValue},
    {&TForm_Primaria::LB_Long, {44, 469, 93, 25}, "Long.:", false, kCaption},
    {&TForm_Primaria::LB_Longitude, {136, 469, 164, 25}, "179:59:59 E", false, kValue},
};

const DialSpec kDials[] = {
    {&TForm_Primaria::AD_Latitude_Hours, {144, 496, 40, 40}, &TForm_Primaria::AD_Latitude_HoursChange},
    {&TForm_Primaria::AD_Latitude_Minutes, {192, 496, 40, 40}, &TForm_Primaria::AD_Latitude_MinutesChange},
    {&TForm_Primaria::AD_Latitude_Seconds, {240, 496, 40, 40}, &TForm_Primaria::AD_Latitude_SecondsChange},
};

const ImageSpec kQuit = {&TForm_Primaria::IMG_Quit, {40, 496, 40, 40}, "quit_button"};

// The picture for the screen's pixel ratio: the 2x drawing where it is
// denser than 1, as make_artwork laid out its pixels (see make_artwork.cpp):
// nothing to decode. A linked picture is shown from where the program holds
// it, an owned one from a copy made here. The PNG resource stands in should
// a picture be missing there.
QPixmap picture(const char *name, Pixels pixels)
{
    const int scale = qApp && qApp->devicePixelRatio() > 1.0 ? 2 : 1;
    QImage image = artwork::linkedPicture(name, scale);
    if (!image.isNull()) {
        if (pixels == Pixels::Owned)
            image = image.copy();
        // No scan for opaque pixels: the picture is kept as it is.
        return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
    }
    return QPixmap(artwork::resourcePath(name, scale));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : artwork::kIconSizes)
        icon.addFile(QStringLiteral(":/assets/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

QFont labelFont(bool bold)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kFontSize);
    font.setBold(bold);
    return font;
}

} // namespace

void TForm_Primaria::loadLayout()
{
    // The window's settings: hidden until the application shows it.
    setTransparency(true);
    setCaption(QStringLiteral("Tolmira"));
    setWindowIcon(programIcon());
    setClientBounds(0, 0, kClientWidth, kClientHeight);

    auto makeImage = [this](const ImageSpec &spec) {
        TImage *image = new TImage(this);
        image->setBounds(spec.box.left, spec.box.top, spec.box.width, spec.box.height);
        image->setBitmap(picture(spec.picture, spec.pixels));
        this->*spec.member = image;
        return image;
    };
    std::vector<TLabel *> labels;
    auto makeLabel = [this, &labels](const LabelSpec &spec) {
        TLabel *label = new TLabel(this);
        label->setBounds(spec.box.left, spec.box.top, spec.box.width, spec.box.height);
        label->setStyleLookup(TStyleBook::countersStyleName());
        label->setFont(labelFont(spec.bold));
        label->setTextAlign(spec.align);
        label->setText(QString::fromLatin1(spec.text));
        this->*spec.member = label;
        labels.push_back(label);
    };

    for (const ImageSpec &spec : kPanels)
        makeImage(spec);
    for (const ImageSpec &spec : kReticles)
        makeImage(spec);
    for (const LabelSpec &spec : kLabelsBeforeTimer)
        makeLabel(spec);

    TimerPrimario = new TTimer(this);
    TimerPrimario->OnTimer = [this](TObject *sender) { TimerPrimarioTimer(sender); };
    // Each tick falls just after a second of the clock begins, so that small
    // delays never make two ticks read the same second or skip one.
    TimerPrimario->setWallClockPhase(kTimerWallClockPhase);

    for (const LabelSpec &spec : kLabelsAfterTimer)
        makeLabel(spec);
    for (const LabelSpec &spec : kLabelsOnPanels)
        makeLabel(spec);

    StyleBookTesto = new TStyleBook(this);

    for (const DialSpec &spec : kDials) {
        TArcDial *dial = new TArcDial(this);
        dial->setBounds(spec.box.left, spec.box.top, spec.box.width, spec.box.height);
        const auto handler = spec.onChange;
        dial->OnChange = [this, handler](TObject *sender) { (this->*handler)(sender); };
        this->*spec.member = dial;
    }

    TImage *quit = makeImage(kQuit);
    quit->OnClick = [this](TObject *sender) { CB_QuitClick(sender); };

    // Every label draws in the window's style book.
    for (TLabel *label : labels)
        label->setStyleBook(StyleBookTesto);

    // The whole layout is read: the components complete their loading.
    TimerPrimario->Loaded();
}

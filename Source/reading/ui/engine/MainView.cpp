#include "reading/ui/engine/MainView.h"

#include "reading/engine/DisplayPicture.h"
#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/DeviceColor.h"
#include "reading/ui/engine/QtTextMeasurer.h"
#include "reading/ui/images/QtPicture.h"

#include <QBackingStore>
#include <QColor>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <QResizeEvent>
#include <QStaticText>
#include <QTransform>

#include <array>
#include <optional>
#include <utility>

struct MainView::TextLook {
    QStaticText shaped;
    QRectF inkBox;
};

namespace {

// Antialiased edges may reach a little past a glyph's box.
constexpr int kInkSpread = 2;
// Enough for every line of a full page with room to spare.
constexpr std::size_t kMaxTextLooks = 512;

} // namespace

struct MainView::Shown {
    /// The picture and font of the last paint, outside image mode.
    std::optional<DisplayPicture> picture;
    FontRec font {};
    /// Where the pixels on display may differ from the background.
    QRegion ink;
    /// The picture the model holds now, written over at every use so that its storage stays.
    DisplayPicture next;
    /// While redraw paints at once: next is the model's picture already, with this ink (none
    /// when redraw did not need it).
    bool nextFresh = false;
    std::optional<QRegion> nextInk;
    /// The texts drawn lately, in the display font as it was at fontChanges: shaped once (a
    /// chunk is painted more than once, a page's lines at every chunk) with the box their ink
    /// may cover at the origin of their line. Looked up by their bytes, so that a text seen
    /// before is neither converted nor shaped again.
    std::array<TextLooks, 2> looks;
    std::uint64_t looksFontChanges = 0;
};
MainView::MainView(OptionsSource* options, QWidget* parent)
    : QWidget(parent)
    , mMeasurer(std::make_unique<QtTextMeasurer>(*this))
    , mModel(std::make_unique<MainViewModel>(*mMeasurer, options))
    , mShown(std::make_unique<Shown>())
{
    setObjectName(QStringLiteral("MainView"));
    // Every paint covers the whole area it repaints, so nothing beneath is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mModel->setNeedsDisplay([this] { redraw(); });
}

MainView::~MainView() = default;

void MainView::initData(std::string_view bytes, TextEncoding encoding)
{
    mModel->initData(bytes, encoding);
}

void MainView::setGraphicsList(DispImg* list)
{
    mModel->setGraphicsList(list);
    update();
}

void MainView::optionsUpdate()
{
    mModel->optionsUpdate();
}

void MainView::paintingAtOnce(const std::function<void()>& work)
{
    const bool before = mPaintAtOnce;
    mPaintAtOnce = true;
    work();
    mPaintAtOnce = before;
}

void MainView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The chunk on display is laid out again for the new size before it is drawn.
    // A view resized before it was first shown has no layout of another size to redo.
    const QSize old = event->oldSize();
    if (old.isValid() && !old.isEmpty() && event->size() != old && !mModel->graphicsMode() && mModel->m_nLines > 0
        && mModel->m_cChar == ' ')
        mModel->refreshDisplay();
}

void MainView::redraw()
{
    DisplayPicture& picture = mShown->next;
    DisplayPicture::fill(*mModel, picture);
    std::optional<QRegion> ink;
    QRegion area;
    if (picture.imageMode || !mShown->picture || mShown->font.backgroundColor != mModel->font().backgroundColor) {
        area = QRegion(rect());
    } else {
        ink = inkOf(picture);
        area = mShown->ink.united(*ink);
    }
    if (!mPaintAtOnce) {
        update(area);
        return;
    }
    // The paint comes before anything can change the model: it takes the picture as it is.
    mShown->nextFresh = true;
    mShown->nextInk = std::move(ink);
    repaint(area);
    mShown->nextFresh = false;
    mShown->nextInk.reset();
}

const MainView::TextLook& MainView::lookOf(const PictureText& text, const QFont& font)
{
    if (mShown->looksFontChanges != mMeasurer->fontChanges()) {
        for (TextLooks& looks : mShown->looks)
            looks.clear();
        mShown->looksFontChanges = mMeasurer->fontChanges();
    }
    TextLooks& looks = mShown->looks[text.encoding == TextEncoding::Utf8 ? 1 : 0];
    if (const auto known = looks.find(std::string_view(text.bytes)); known != looks.end())
        return known->second;
    if (looks.size() >= kMaxTextLooks)
        looks.clear();
    const QString decoded = QtTextMeasurer::decode(text.bytes, text.encoding);
    TextLook look;
    look.shaped.setText(decoded);
    // The bytes of the text are its words, never markup.
    look.shaped.setTextFormat(Qt::PlainText);
    look.shaped.prepare(QTransform(), font);
    const QFontMetricsF metrics(font);
    look.inkBox = metrics.boundingRect(decoded).translated(0, metrics.ascent());
    return looks.emplace(text.bytes, std::move(look)).first->second;
}

QRegion MainView::inkOf(const DisplayPicture& picture)
{
    QRegion ink;
    if (picture.texts.empty())
        return ink;
    const QFont& display = mMeasurer->fontFor(mModel->font());
    for (const PictureText& t : picture.texts) {
        const QRectF unscaled = lookOf(t, display).inkBox;
        const QRectF box = QRectF(unscaled.topLeft() * t.scale, unscaled.size() * t.scale).translated(t.x, t.y);
        ink += box.toAlignedRect().adjusted(-kInkSpread, -kInkSpread, kInkSpread, kInkSpread);
        if (t.highlight)
            ink += QRectF(t.x, t.y, t.width, t.height).toAlignedRect();
    }
    return ink;
}

void MainView::paintEvent(QPaintEvent* event)
{
    const QRegion area = event->region();
    DisplayPicture& picture = mShown->next;
    if (!mShown->nextFresh)
        DisplayPicture::fill(*mModel, picture);
    // A drawing into a picture of the view (a grab) says nothing about what the screen shows.
    const QPaintDevice* target = redirected(nullptr);
    const bool onScreen = !target || (backingStore() && target == backingStore()->paintDevice());
    QPainter painter(this);
    // Image mode shows a picture of an image list, unscaled, over the list's background
    // colour; no text is drawn then, and nothing at all when no picture is left to show.
    if (picture.imageMode) {
        if (onScreen) {
            mShown->picture.reset();
            mShown->ink = QRegion();
        }
        if (!picture.image) {
            painter.fillRect(rect(), palette().brush(backgroundRole()));
            return;
        }
        painter.fillRect(rect(), deviceColor(picture.image->background));
        if (const auto* loaded = dynamic_cast<const QtPicture*>(picture.image->image.get()))
            painter.drawImage(QPointF(picture.imageAt.x, picture.imageAt.y), loaded->image());
        return;
    }
    const FontRec& font = mModel->font();
    // The painter is clipped to the area, so only that is filled.
    painter.fillRect(rect(), deviceColor(font.backgroundColor));
    if (!picture.texts.empty()) {
        // The measurer's font: the one the layout was measured with, looked up once per face.
        const QFont& display = mMeasurer->fontFor(font);
        painter.setFont(display);
        const QColor text = deviceColor(font.fontColor);
        const QColor lit = deviceColor(font.highlightFontColor);
        const QColor litBackground = deviceColor(font.highlightBackgroundColor);
        for (const PictureText& t : picture.texts) {
            if (t.highlight)
                painter.fillRect(QRectF(t.x, t.y, t.width, t.height), litBackground);
            painter.setPen(t.highlight ? lit : text);
            // The model places a line by its top-left corner, as a static text is placed.
            if (t.scale == 1.0f) {
                painter.drawStaticText(QPointF(t.x, t.y), lookOf(t, display).shaped);
                continue;
            }
            painter.save();
            painter.translate(t.x, t.y);
            painter.scale(t.scale, t.scale);
            painter.drawStaticText(QPointF(0, 0), lookOf(t, display).shaped);
            painter.restore();
        }
    }
    if (!onScreen)
        return;
    // Outside the area the display keeps what it showed. When that was another picture (the
    // model moved on without asking, or only part of the view was exposed meanwhile), the
    // rest is brought up to date next: all of it when the background changed.
    const QRegion ink = mShown->nextInk ? *mShown->nextInk : inkOf(picture);
    const bool same = mShown->picture && *mShown->picture == picture && mShown->font == font;
    if (!same && !QRegion(rect()).subtracted(area).isEmpty()) {
        // Asked for after this paint, since the widget takes no new area while it paints.
        const QRegion rest = !mShown->picture || mShown->font.backgroundColor != font.backgroundColor
            ? QRegion(rect())
            : mShown->ink.united(ink).subtracted(area);
        QMetaObject::invokeMethod(
            this, [this, rest] { update(rest); }, Qt::QueuedConnection);
    }
    mShown->ink = mShown->ink.subtracted(area).united(ink.intersected(area));
    // The picture shown keeps its storage for the next one.
    if (mShown->picture)
        std::swap(*mShown->picture, picture);
    else
        mShown->picture = picture;
    mShown->font = font;
    // next now holds the picture shown before: a further paint fills it afresh.
    mShown->nextFresh = false;
    mShown->nextInk.reset();
}

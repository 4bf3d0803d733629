#include "reading/ui/MainView.h"

#include "core/files/ObjUtils.h"
#include "reading/DisplayPicture.h"
#include "reading/MainViewModel.h"
#include "reading/ui/QtPicture.h"
#include "reading/ui/QtTextMeasurer.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

namespace {

QColor deviceColor(const ColorRec& c)
{
    return QColor::fromRgbF(ObjUtils::colorIntToFloat(c.r), ObjUtils::colorIntToFloat(c.g),
        ObjUtils::colorIntToFloat(c.b), ObjUtils::colorIntToFloat(c.a));
}

} // namespace

MainView::MainView(OptionsSource* options, QWidget* parent)
    : QWidget(parent)
    , mMeasurer(std::make_unique<QtTextMeasurer>(*this))
    , mModel(std::make_unique<MainViewModel>(*mMeasurer, options))
{
    setObjectName(QStringLiteral("MainView"));
    mModel->setNeedsDisplay([this] { update(); });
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

void MainView::paintEvent(QPaintEvent*)
{
    const DisplayPicture picture = DisplayPicture::of(*mModel);
    QPainter painter(this);
    // Image mode shows a picture of an image list, unscaled, over the list's background
    // colour; no text is drawn then, and nothing at all when no picture is left to show.
    if (picture.imageMode) {
        if (!picture.image)
            return;
        const RGBColor& c = picture.image->background;
        painter.fillRect(rect(), QColor::fromRgbF(c.red / 65535.0f, c.green / 65535.0f, c.blue / 65535.0f, 1.0f));
        if (const auto* loaded = dynamic_cast<const QtPicture*>(picture.image->image.get()))
            painter.drawImage(QPointF(picture.imageAt.x, picture.imageAt.y), loaded->image());
        return;
    }
    const FontRec& font = mModel->font();
    painter.fillRect(rect(), deviceColor(font.backgroundColor));
    if (picture.texts.empty())
        return;
    const QFont display = QtTextMeasurer::displayFont(font);
    painter.setFont(display);
    // The model places a line by its top-left corner; text is drawn on its baseline.
    const qreal ascent = QFontMetricsF(display).ascent();
    const QColor text = deviceColor(font.fontColor);
    const QColor lit = deviceColor(font.highlightFontColor);
    const QColor litBackground = deviceColor(font.highlightBackgroundColor);
    for (const PictureText& t : picture.texts) {
        if (t.highlight)
            painter.fillRect(QRectF(t.x, t.y, t.width, t.height), litBackground);
        painter.setPen(t.highlight ? lit : text);
        painter.drawText(QPointF(t.x, t.y + ascent), QtTextMeasurer::decode(t.bytes, t.encoding));
    }
}

#include "reading/ui/MainView.h"

#include "core/files/ObjUtils.h"
#include "reading/MainViewModel.h"
#include "reading/ui/QtTextMeasurer.h"

#include <QColor>
#include <QPainter>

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

void MainView::optionsUpdate()
{
    mModel->optionsUpdate();
}

void MainView::paintEvent(QPaintEvent*)
{
    // The background of the display font; the chunk itself is drawn over it.
    QPainter painter(this);
    painter.fillRect(rect(), deviceColor(mModel->font().backgroundColor));
}

#pragma once

#include "core/files/TextEncoding.h"

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class DispImg;
class MainViewModel;
class OptionsSource;
struct DisplayPicture;
struct PictureText;
class QtTextMeasurer;

/// The drawing area the learner reads on. It owns the display state (text buffer, chunk on
/// display, layout position and geometry), measures with the display font, and draws what
/// the layout produced. Its coordinates are flipped like Qt's own: origin top-left. A new
/// chunk repaints only where ink is on display and where the new chunk goes, not the view,
/// and a text is shaped once while it stays on display, not at every paint.
class MainView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainView)

public:
    /// A view that reads its options from options at every use, or with none keeps a record
    /// of its own (the paced test screen's view).
    explicit MainView(OptionsSource* options, QWidget* parent = nullptr);
    ~MainView() override;

    MainViewModel& model() { return *mModel; }
    const MainViewModel& model() const { return *mModel; }

    /// A new text in its encoding; the view returns to text mode.
    void initData(std::string_view bytes, TextEncoding encoding);
    /// Image mode: the view shows the pictures of the list (kept by the caller, who calls
    /// update() after each DispImg::incrementImage) until the next initData.
    void setGraphicsList(DispImg* list);
    /// Takes up changed options and lays the chunk on display out again.
    void optionsUpdate();
    /// Runs work with what it changes on display painted at once rather than at the next turn
    /// of the event loop: a paced chunk is then shown by the one wake-up that builds it.
    void paintingAtOnce(const std::function<void()>& work);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Shown;

    /// The model changed what is shown: where ink is on display and where the new picture
    /// puts ink are painted again, or the whole view when the background changes.
    void redraw();
    struct TextLook;
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view> {}(bytes); }
    };
    using TextLooks = std::unordered_map<std::string, TextLook, BytesHash, std::equal_to<>>;

    /// The pixels the picture's texts and highlights may cover.
    QRegion inkOf(const DisplayPicture& picture);
    /// A text of the picture shaped in font and the box of its ink, kept while the text stays
    /// in use.
    const TextLook& lookOf(const PictureText& text, const QFont& font);

    // Held apart so that the meta-object compiler never reads the records' headers.
    std::unique_ptr<QtTextMeasurer> mMeasurer;
    std::unique_ptr<MainViewModel> mModel;
    /// What the display shows now.
    std::unique_ptr<Shown> mShown;
    bool mPaintAtOnce = false;
};

#pragma once

#include <QWidget>

#include <memory>

struct FontRec;

/// The example of the font and colour dialog: "Text & Highlight" centred on the background
/// colour, with only "Highlight" in the highlight colours.
class FontView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontView)

public:
    explicit FontView(QWidget* parent = nullptr);
    ~FontView() override;

    /// Draws with the colours, size and font name of the record from now on.
    void setFontTraits(const FontRec& font);
    const FontRec& fontTraits() const { return *m_fontTraits; }

    /// Where the two parts of the example are drawn, for the view's present size: the
    /// top-left corners of "Text & " and of "Highlight", and the highlight's box.
    struct Layout {
        QPointF plainAt;
        QPointF highlightAt;
        QRectF highlightBox;
    };
    Layout exampleLayout() const;

    static constexpr const char* kPlainText = "Text & ";
    static constexpr const char* kHighlightText = "Highlight";

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont exampleFont() const;

    // Held apart so that the meta-object compiler never reads the records' headers.
    std::unique_ptr<FontRec> m_fontTraits;
};

#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QPointF>
#include <QRawFont>
#include <QStaticText>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

/// A readout of the reading window's bars: a label of one line of plain text that play
/// changes several times a second (the percent, the time to the end, the reading time). A
/// label lays its text out afresh at every paint; a figure of digits, colons and the like is
/// drawn here from the glyphs of its characters, looked up once per font, and any other text
/// is laid out once when it changes. It is drawn where a label draws it: within the margin,
/// by the alignment, over its own ground: the palette's brush of its background role.
class ReadoutLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadoutLabel)

public:
    explicit ReadoutLabel(QWidget* parent = nullptr);
    ~ReadoutLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Glyph {
        quint32 index = 0;
        QPointF advance;
    };

    /// The font's glyph of an ASCII character, when the font has one of its own.
    const std::optional<Glyph>& glyphOf(char16_t c);
    /// The shown text as a run of glyphs from its baseline; false when a character has none.
    bool layGlyphs(const QString& text);

    // The glyphs, kept until the font changes.
    std::optional<QRawFont> mRawFont;
    std::array<std::optional<std::optional<Glyph>>, 128> mGlyphs;
    qreal mAscent = 0;
    qreal mHeight = 0;
    // The text on display, laid out either way; empty when none is.
    QString mLaidOut;
    QGlyphRun mRun;
    QVector<quint32> mIndexes;
    QVector<QPointF> mPositions;
    qreal mRunWidth = 0;
    std::optional<QStaticText> mShaped;
};

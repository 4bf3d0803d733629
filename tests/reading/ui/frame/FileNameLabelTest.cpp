// The file label in every width a window may give it: the name gives way first, then the
// "File: " before it; the word count always shows whole.
#include "reading/ui/frame/FileNameLabel.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// The mark a shortened text carries where characters were left out. It is a single QChar, so the
// checks below step over it with cut + 1 and compare a bare mark with ==.
const QString kEllipsis(QChar(0x2026));

TEST(FileNameLabel, TheNameGivesWayBeforeTheWordCount)
{
    FileNameLabel label;
    const QString name = QStringLiteral("Die Überfahrt nach Übersee – ein Bericht aus dem Hafen von Bremerhaven.txt");
    label.setText(QStringLiteral("File: ") + name + QStringLiteral(" (239 Words)"));
    const QFontMetrics metrics = label.fontMetrics();
    // Measured with the label's own font, so the widths passed to shownText are on the same scale
    // as the text they must hold.
    const int full = metrics.horizontalAdvance(label.text());
    EXPECT_EQ(label.shownText(full), label.text());
    EXPECT_LT(label.minimumSizeHint().width(), metrics.horizontalAdvance(QStringLiteral("File: Die Ü (239 Words)")))
        << "a narrow window still shows the count";

    bool sawSource = false;
    bool sawNameAlone = false;
    // Starts one pixel short of the full text, so something must be left out at every width tried.
    // The widths have to fall: the two flags record what wider labels showed, and the order in
    // which parts give way is judged from them.
    for (int width = full - 1; width >= label.minimumSizeHint().width(); --width) {
        const QString shown = label.shownText(width);
        SCOPED_TRACE(std::to_string(width) + " " + shown.toStdString());
        ASSERT_LE(metrics.horizontalAdvance(shown), width);
        ASSERT_TRUE(shown.endsWith(QStringLiteral(" (239 Words)")));
        ASSERT_TRUE(shown.contains(kEllipsis));
        const QString rest = shown.chopped(QStringLiteral(" (239 Words)").size());
        if (rest.startsWith(QStringLiteral("File: "))) {
            // Once a wider label has dropped "File: ", a narrower one must not bring it back.
            ASSERT_FALSE(sawNameAlone) << "the source goes only after the name has given way";
            sawSource = true;
            // Skips the six characters of "File: ", leaving the shortened name.
            const QString shortName = rest.mid(6);
            const qsizetype cut = shortName.indexOf(kEllipsis);
            ASSERT_GT(cut, 0) << "the name keeps its start";
            EXPECT_TRUE(name.startsWith(shortName.left(cut)));
            EXPECT_TRUE(name.endsWith(shortName.mid(cut + 1))) << "and its end";
        } else if (rest != kEllipsis) {
            sawNameAlone = true;
            EXPECT_TRUE(name.startsWith(rest.left(rest.indexOf(kEllipsis))));
        }
    }
    EXPECT_TRUE(sawSource);
    // With room for the count alone, the blank before it and the ellipsis go too.
    EXPECT_EQ(label.shownText(metrics.horizontalAdvance(QStringLiteral("(239 Words)"))), QStringLiteral("(239 Words)"));
}

TEST(FileNameLabel, TextsWithoutANameKeepTheirCount)
{
    FileNameLabel label;
    const QString texts[] = {QStringLiteral("Clipboard: (1204 Words)"), QStringLiteral("Text: (8 Words)")};
    for (const QString& text : texts) {
        label.setText(text);
        const QFontMetrics metrics = label.fontMetrics();
        EXPECT_EQ(label.shownText(metrics.horizontalAdvance(text)), text);
        // Four pixels too few for the whole text, so it must shorten, yet everything from the
        // bracket on, such as "(8 Words)", has to survive.
        const QString narrow = label.shownText(metrics.horizontalAdvance(text) - 4);
        EXPECT_TRUE(narrow.endsWith(text.mid(text.indexOf(QLatin1Char('('))))) << narrow.toStdString();
    }
    // A text with no count at its end is shortened as a whole, in its middle.
    label.setText(QStringLiteral("Ein sehr langer Hinweis ohne Zählung am Ende"));
    const QString shown = label.shownText(120);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Ein"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Ende"))) << shown.toStdString();
}

} // namespace

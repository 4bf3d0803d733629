/*
 * Runs real texts through the one shared speech synthesizer and judges the result by the samples
 * and word events that reach a Collector. The synthesizer delivers both to the receiver before
 * synthesize returns, and the receiver's answer to a batch of samples decides whether it goes on.
 * Settings belong to the shared instance, so the test that tries the extreme rates puts 175 back
 * at its end. Sample counts are held against multiples of the sample rate, which turns them into
 * limits in seconds.
 */
#include "platform/speech/Speech.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::EspeakSynthesizer;

struct Collector final : platform::SpeechReceiver {
    std::vector<platform::SpeechWordEvent> words;
    std::size_t samples = 0;
    // Zero means never stop. Otherwise the answer turns false once the total reaches this number,
    // so 1 stops at the first batch that holds any sound.
    std::size_t stopAfter = 0;
    bool receiveSamples(const std::int16_t*, std::size_t count) override
    {
        samples += count;
        return stopAfter == 0 || samples < stopAfter;
    }
    void receiveWord(const platform::SpeechWordEvent& word) override { words.push_back(word); }
};

TEST(EspeakSynthesizer, SpeaksWordsInOrderAtTheirCharacterPositions)
{
    EspeakSynthesizer& speech = EspeakSynthesizer::instance();
    ASSERT_TRUE(speech.available());
    ASSERT_TRUE(speech.setVoice(speech.defaultVoiceIdentifier()));
    speech.setRate(175);
    // Accented letters are one character each, so the later positions count characters.
    Collector collector;
    ASSERT_TRUE(speech.synthesize("The caf\xC3\xA9 na\xC3\xAFve dog runs", collector));
    std::vector<std::int32_t> positions;
    for (const auto& word : collector.words)
        positions.push_back(word.characterPosition);
    // Positions start at 1. "The " takes four characters, so the second word is at 5 and the third
    // at 10; counted in bytes the third would be at 11.
    EXPECT_EQ(positions, (std::vector<std::int32_t> {1, 5, 10, 16, 20}));
    // Two words may share a sample; only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(collector.words.begin(), collector.words.end(),
        [](const auto& a, const auto& b) { return a.sample < b.sample; }));
    // About a second or two of speech at the normal rate.
    const int rate = speech.sampleRate();
    EXPECT_GT(collector.samples, static_cast<std::size_t>(rate) / 2);
    EXPECT_LT(collector.samples, static_cast<std::size_t>(rate) * 6);
    EXPECT_LT(collector.words.back().sample, static_cast<std::int64_t>(collector.samples));
}

TEST(EspeakSynthesizer, TextIsNeverTakenAsMarkup)
{
    EspeakSynthesizer& speech = EspeakSynthesizer::instance();
    ASSERT_TRUE(speech.available());
    Collector collector;
    ASSERT_TRUE(speech.synthesize("one <break time=\"9s\"/> two", collector));
    // Read as markup the text would hold a nine-second pause; as text it is a few seconds.
    EXPECT_LT(collector.samples, static_cast<std::size_t>(speech.sampleRate()) * 6);
    // "one" and "two" alone would make two events, so a third shows that something of the tag was
    // spoken.
    EXPECT_GE(collector.words.size(), 3U);
}

TEST(EspeakSynthesizer, FasterRateMakesShorterSpeech)
{
    EspeakSynthesizer& speech = EspeakSynthesizer::instance();
    ASSERT_TRUE(speech.available());
    const char* text = "reading faster with a steady voice takes practice every day";
    Collector slow;
    speech.setRate(EspeakSynthesizer::kMinimumRate);
    ASSERT_TRUE(speech.synthesize(text, slow));
    Collector fast;
    speech.setRate(EspeakSynthesizer::kMaximumRate);
    ASSERT_TRUE(speech.synthesize(text, fast));
    speech.setRate(175);
    // Being shorter is not enough: the fastest speech must need less than half the samples of the
    // slowest.
    EXPECT_LT(fast.samples * 2, slow.samples);
}

TEST(EspeakSynthesizer, ReceiverStopsTheSynthesis)
{
    EspeakSynthesizer& speech = EspeakSynthesizer::instance();
    ASSERT_TRUE(speech.available());
    Collector collector;
    collector.stopAfter = 1;
    EXPECT_FALSE(
        speech.synthesize("a long sentence that keeps going on and on for quite a while, and more", collector));
    // The batch that triggers the stop is counted too, and the total must still be under one
    // second.
    EXPECT_LT(collector.samples, static_cast<std::size_t>(speech.sampleRate()));
    // The next text starts clean: none of the stopped text's words or sound come with it.
    Collector next;
    ASSERT_TRUE(speech.synthesize("one two", next));
    std::vector<std::int32_t> positions;
    for (const auto& word : next.words)
        positions.push_back(word.characterPosition);
    EXPECT_EQ(positions, (std::vector<std::int32_t> {1, 5}));
    EXPECT_LT(next.samples, static_cast<std::size_t>(speech.sampleRate()) * 2);
}

TEST(EspeakSynthesizer, ListsVoicesWithTheDefaultEnglishAmongThem)
{
    EspeakSynthesizer& speech = EspeakSynthesizer::instance();
    const auto voices = speech.voices();
    ASSERT_FALSE(voices.empty());
    const std::string fallback = speech.defaultVoiceIdentifier();
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [&](const auto& v) { return v.identifier == fallback; }));
    EXPECT_FALSE(speech.setVoice("no/such-voice"));
}

} // namespace

#!/usr/bin/env python3
"""Authoring aid for the built-in content: word counts and Flesch-Kincaid grade.

Usage: readability.py FILE...   (story or e-book sources, plain text)

Words are runs of letters, digits and apostrophes that hold at least one
letter or digit. Sentences end at ".", "!" or "?" (a run of them counts once);
a text without any counts as one sentence. Syllables: groups of vowels
(a e i o u y), less a silent final "e" (but not "le" after a consonant),
at least one per word. The same rules are used by the content check in the
test suite, so keep the two in step.
"""
import argparse
import math
import re
import sys

WORD = re.compile(r"[A-Za-z0-9']*[A-Za-z0-9][A-Za-z0-9']*")
SENTENCE_END = re.compile(r"[.!?]+")
VOWELS = "aeiouy"


def syllables(word: str) -> int:
    w = word.lower().strip("'")
    if not w:
        return 1
    if w.isdigit():
        return 1
    groups = 0
    prev_vowel = False
    for ch in w:
        v = ch in VOWELS
        if v and not prev_vowel:
            groups += 1
        prev_vowel = v
    if w.endswith("e") and not w.endswith("le") and groups > 1:
        groups -= 1
    elif w.endswith("le") and len(w) > 2 and w[-3] in VOWELS and groups > 1:
        groups -= 1
    return max(1, groups)


def stats(text: str):
    words = WORD.findall(text)
    sentences = max(1, len(SENTENCE_END.findall(text)))
    syl = sum(syllables(w) for w in words)
    n = max(1, len(words))
    grade = 0.39 * (n / sentences) + 11.8 * (syl / n) - 15.59
    return len(words), sentences, syl, grade


def report(path: str) -> bool:
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        print(f"readability.py: {path}: {e}", file=sys.stderr)
        return False
    words, sentences, syl, grade = stats(text)
    level = min(12, max(1, math.floor(grade + 0.5)))
    print(f"{words:6d} words  {sentences:4d} sentences  grade {grade:5.2f}  level {level:02d}  {path}")
    return True


def main(argv) -> int:
    parser = argparse.ArgumentParser(
        prog="readability.py",
        description="Word, sentence and syllable counts and the Flesch-Kincaid grade of "
                    "story or e-book sources (plain UTF-8 text), with the content level "
                    "(1 to 12) that grade gives.")
    parser.add_argument("files", metavar="FILE", nargs="+", help="a plain-text source file")
    args = parser.parse_args(argv)
    ok = True
    for path in args.files:
        ok = report(path) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

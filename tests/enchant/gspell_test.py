#!/usr/bin/env python3
"""gspell, the spell-checking library of GTK programs (gedit, GNOME Text Editor...), through
Enchant with Velk's provider (run under with_velk_provider.sh): it offers Velk's languages,
checks words as velk-cli spell does, suggests spell's corrections in spell's order, and adds
words to the language's personal list that velk-ispell and velk-lsp read.

Run: gspell_test.py VELK_CLI DICTIONARY_DIR"""

import os
import subprocess
import sys
import unittest

import gi

gi.require_version("Gspell", "1")
from gi.repository import Gspell  # noqa: E402

VELK_CLI, DICTIONARY_DIR = sys.argv[1:3]


def spell(dictionary, word):
    """velk-cli spell --suggest's answer for word: whether it is known, and the corrections of
    its unknown parts, in spell's order."""
    done = subprocess.run([VELK_CLI, "spell", "-d", os.path.join(DICTIONARY_DIR, dictionary),
                           "--suggest"], input=word + "\n", capture_output=True, text=True,
                          timeout=60)
    return done.returncode == 0, [line.split("\t")[1:] for line in done.stdout.splitlines()]


class GspellTest(unittest.TestCase):
    CASES = [
        ("pl_PL", "polish.bin", ["Dzień", "zdrowei", "Jestes", "tęsknię", "ŁÓDŹ", "warszawie",
                                 "GPLv3", "Ojczyzmo"]),
        ("en_US", "english-huge.bin", ["receive", "recieve", "Teh", "naïve", "don’t",
                                       "well-known", "sef-contained", "SIGUSR1"]),
    ]

    def test_languages_are_offered(self):
        codes = {language.get_code() for language in Gspell.Language.get_available()}
        for code in ("pl", "pl_PL", "en_US", "en_GB", "de_DE"):
            self.assertIn(code, codes)

    def test_checks_and_suggests_as_velk_cli_spell(self):
        for code, dictionary, words in self.CASES:
            checker = Gspell.Checker.new(Gspell.Language.lookup(code))
            for word in words:
                with self.subTest(language=code, word=word):
                    known, corrections = spell(dictionary, word)
                    self.assertEqual(checker.check_word(word, -1), known)
                    if not known and "-" not in word:
                        self.assertEqual(checker.get_suggestions(word, -1), corrections[0])

    def test_added_words_go_to_the_personal_list(self):
        checker = Gspell.Checker.new(Gspell.Language.lookup("pl_PL"))
        self.assertFalse(checker.check_word("Velkowy", -1))
        checker.add_word_to_personal("Velkowy", -1)
        self.assertTrue(checker.check_word("Velkowy", -1))
        listed = os.path.join(os.environ["XDG_DATA_HOME"], "velk", "personal-words.pl")
        with open(listed, encoding="utf-8") as saved:
            self.assertIn("Velkowy\n", saved.read())
        # A new checker, as another program would open, reads it from Velk's list.
        self.assertTrue(Gspell.Checker.new(Gspell.Language.lookup("pl")).check_word("VELKOWY", -1))
        checker.add_word_to_session("Zzyzx", -1)
        self.assertTrue(checker.check_word("Zzyzx", -1))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])

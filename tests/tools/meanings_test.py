#!/usr/bin/env python3
"""The meanings script's base forms and glosses, on a few made-up WordNet entries."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import meanings  # noqa: E402

LEMMAS = {
    "n": {"cat", "box", "church", "mouse", "man", "city", "run", "saw", "glass"},
    "v": {"run", "box", "go", "saw", "see", "hope", "stop", "try"},
    "a": {"big", "happy", "late", "tall"},
    "r": {"fast"},
}
EXCEPTIONS = {
    "n": {"mice": ["mouse"]},
    "v": {"ran": ["run"], "went": ["go"], "saw": ["see"], "stopped": ["stop"]},
    "a": {"bigger": ["big"], "happier": ["happy"]},
    "r": {},
}
# How often each lemma's first sense is tagged: a verb "run" beats a noun "run".
COUNTS = {("run", "v"): 100, ("run", "n"): 10, ("box", "n"): 20, ("box", "v"): 1,
          ("saw", "n"): 3, ("saw", "v"): 1, ("see", "v"): 500}


class BaseForms(unittest.TestCase):
    def test_regular_and_irregular_forms_reach_their_base(self):
        cases = [  # word, expected (pos, lemma)
            ("cats", ("n", "cat")), ("boxes", ("n", "box")), ("churches", ("n", "church")),
            ("cities", ("n", "city")), ("men", ("n", "man")), ("glasses", ("n", "glass")),
            ("mice", ("n", "mouse")), ("ran", ("v", "run")), ("went", ("v", "go")),
            ("hoped", ("v", "hope")), ("tries", ("v", "try")),
            ("stopped", ("v", "stop")), ("bigger", ("a", "big")), ("happier", ("a", "happy")),
            ("taller", ("a", "tall")), ("latest", ("a", "late")), ("run", ("v", "run")),
            ("cat", ("n", "cat")),
            # A word that is a lemma is read as itself before any base form of it.
            ("saw", ("n", "saw")),
            ("zzyzx", None), ("catss", None),
        ]
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(meanings.choose_reading(word, LEMMAS, EXCEPTIONS, COUNTS), expected)

    def test_a_form_names_its_base_by_what_changes_at_its_end(self):
        for form, lemma, reference in [("cats", "cat", "1"), ("boxes", "box", "2"), ("ran", "run", "2un"),
                                       ("went", "go", "4go"), ("mice", "mouse", "3ouse")]:
            with self.subTest(form=form):
                self.assertEqual(meanings.base_reference(form, lemma), reference)


class Glosses(unittest.TestCase):
    def test_examples_and_later_clauses_are_cut_and_the_first_clause_kept_whole(self):
        self.assertEqual(meanings.short_gloss('a container; may have a lid; "he put the cat in the box"'),
                         "a container")
        self.assertEqual(meanings.short_gloss('move fast "run to the store"'), "move fast")
        long = " ".join(["word"] * 40)
        self.assertEqual(meanings.short_gloss(long + '; "an example"'), long)

    def test_a_gloss_with_a_denied_word_is_found_whole_words_only(self):
        deny = {"arse"}
        self.assertTrue(meanings.has_denied_word("an Arse, or so", deny))
        self.assertFalse(meanings.has_denied_word("the arsenal of a state", deny))


if __name__ == "__main__":
    unittest.main()

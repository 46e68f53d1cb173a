#!/usr/bin/env python3
"""Makes assets/Text/meanings.txt.gz: a part of speech and one short gloss for every word of the
full list that WordNet 3.0 knows, itself or through its base form.

Base forms are found as WordNet's own look-up does: a word that is a lemma stands for itself,
else its part of speech's exception list ("ran" -> "run", "mice" -> "mouse"), else the
detachment rules ("cats" -> "cat", "boxes" -> "box"), each result kept only if it is a lemma.

Output, packed with gzip when the file's name ends in .gz (the game reads either form), one
line per word, sorted byte-wise, bare line feeds:
    word<TAB>pos<TAB>gloss             a word that is its own base form
    form<TAB>=NS                       a form read through its base form's line: the base form
                                       is the form less its last N letters, plus the letters S
    form<TAB>pos<TAB>gloss<TAB>lemma   a form whose base form's line reads another part of speech
pos is one of n, v, a, r (noun, verb, adjective, adverb).
"""
import gzip
import re
import sys
from pathlib import Path

POS_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
# Where two parts of speech are equally common, the first listed wins.
POS_ORDER = ["n", "v", "a", "r"]

DETACHMENT = {
    "n": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
          ("men", "man"), ("ies", "y")],
    "v": [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
          ("ing", "e"), ("ing", "")],
    "a": [("er", ""), ("est", ""), ("er", "e"), ("est", "e")],
    "r": [],
}
# Sense keys name the part of speech by number; 5 is an adjective satellite.
SENSE_KEY_POS = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}


def base_forms(word, pos, lemmas, exceptions):
    """The base forms of word in one part of speech, most direct first."""
    found = []
    if word in lemmas[pos]:
        found.append(word)
    for base in exceptions[pos].get(word, []):
        if base in lemmas[pos] and base not in found:
            found.append(base)
    for ending, replacement in DETACHMENT[pos]:
        if word.endswith(ending) and len(word) - len(ending) + len(replacement) > 0:
            base = word[: len(word) - len(ending)] + replacement
            if base in lemmas[pos] and base not in found:
                found.append(base)
    return found


def choose_reading(word, lemmas, exceptions, first_sense_count):
    """(pos, lemma) of the word's most common reading, or None. The word's own lemma beats a
    base form of the same part of speech; across parts of speech the more often tagged first
    sense wins."""
    best = None
    for rank, pos in enumerate(POS_ORDER):
        forms = base_forms(word, pos, lemmas, exceptions)
        if not forms:
            continue
        lemma = forms[0]
        key = (first_sense_count.get((lemma, pos), 0), -rank)
        if best is None or key > best[0]:
            best = (key, pos, lemma)
    return (best[1], best[2]) if best else None


def short_gloss(gloss):
    """The definition without its examples, to its first clause, whole: the game shortens it
    where a place has no room and shows the whole on a tap."""
    return gloss.split('; "')[0].split(' "')[0].split(";")[0].strip()


def has_denied_word(text, deny):
    return any(w in deny for w in re.findall(r"[a-z]+", text.lower()))


def read_wordnet(wn):
    lemmas, exceptions, first_offset, glosses = {}, {}, {}, {}
    for pos, name in POS_FILES.items():
        lemmas[pos] = set()
        for line in (wn / f"index.{name}").read_text(encoding="latin-1").splitlines():
            if line.startswith(" "):
                continue
            parts = line.split()
            lemma = parts[0]
            synset_count, pointer_count = int(parts[2]), int(parts[3])
            offsets = parts[4 + pointer_count + 2:]
            if len(offsets) != synset_count:
                raise SystemExit(f"meanings: index.{name}: bad line for {lemma!r}")
            lemmas[pos].add(lemma)
            first_offset[(lemma, pos)] = offsets[0]
        exceptions[pos] = {}
        for line in (wn / f"{name}.exc").read_text(encoding="latin-1").splitlines():
            parts = line.split()
            if len(parts) >= 2:
                exceptions[pos].setdefault(parts[0], []).extend(parts[1:])
        glosses[pos] = {}
        for line in (wn / f"data.{name}").read_text(encoding="latin-1").splitlines():
            if line.startswith(" ") or " | " not in line:
                continue
            glosses[pos][line.split(" ", 1)[0]] = line.split(" | ", 1)[1]
    first_sense_count = {}
    for line in (wn / "cntlist.rev").read_text(encoding="latin-1").splitlines():
        parts = line.split()
        if len(parts) != 3 or parts[1] != "1":
            continue
        lemma, _, rest = parts[0].partition("%")
        pos = SENSE_KEY_POS.get(rest[:1])
        if pos:
            first_sense_count[(lemma, pos)] = first_sense_count.get((lemma, pos), 0) + int(parts[2])
    return lemmas, exceptions, first_offset, glosses, first_sense_count


def base_reference(form, lemma):
    """How a form names its base form: the letters dropped from its end, then those added
    ("cats" -> "1", "boxes" -> "2", "ran" -> "2un")."""
    keep = 0
    while keep < min(len(form), len(lemma)) and form[keep] == lemma[keep]:
        keep += 1
    return f"{len(form) - keep}{lemma[keep:]}"


def make_lines(words, deny, wordnet):
    """The file's lines and how many words got a meaning. A form shares its base form's line
    when that line reads the base in the same part of speech; otherwise it carries its own."""
    lemmas, exceptions, first_offset, glosses, first_sense_count = wordnet
    entries = {}  # word -> (pos, lemma, gloss)
    for word in words:
        if word in deny:
            continue
        reading = choose_reading(word, lemmas, exceptions, first_sense_count)
        if not reading:
            continue
        pos, lemma = reading
        gloss = short_gloss(glosses[pos].get(first_offset[(lemma, pos)], ""))
        if gloss and not has_denied_word(gloss, deny):
            entries[word] = (pos, lemma, gloss)
    lines = {}
    for word, (pos, lemma, gloss) in entries.items():
        if lemma == word:
            lines[word] = f"{word}\t{pos}\t{gloss}"
    for word, (pos, lemma, gloss) in entries.items():
        if lemma == word:
            continue
        if lemma not in entries and lemma not in lines:
            lines[lemma] = f"{lemma}\t{pos}\t{gloss}"
        shared = lines.get(lemma, "").split("\t")
        if len(shared) == 3 and shared[1] == pos:
            lines[word] = f"{word}\t={base_reference(word, lemma)}"
        else:
            lines[word] = f"{word}\t{pos}\t{gloss}\t{lemma}"
    return [lines[k] for k in sorted(lines)], len(entries)


def main(argv):
    if len(argv) != 5:
        raise SystemExit("usage: meanings.py WORDNET_DIR WORDS_FILE DENY_FILE OUT_FILE")
    wn, words_file, deny_file, out = (Path(a) for a in argv[1:])
    words = [w for w in words_file.read_text(encoding="ascii").split("\n") if w]
    deny = {w for w in deny_file.read_text(encoding="utf-8").split("\n") if w and not w.startswith("#")}
    lines, meant = make_lines(words, deny, read_wordnet(wn))
    text = "".join(line + "\n" for line in lines).encode("utf-8")
    tmp = out.with_name(out.name + ".tmp")
    if out.suffix == ".gz":
        write_packed(tmp, text)
    else:
        tmp.write_bytes(text)
    tmp.replace(out)
    print(f"{out.name}: {meant} of {len(words)} words ({100.0 * meant / len(words):.1f}%), "
          f"{len(text)} bytes, {out.stat().st_size} on disk")


def write_packed(path, text):
    """gzip at its best compression, with no name or time in the header, so the same table
    always makes the same file."""
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as z:
        z.write(text)


if __name__ == "__main__":
    main(sys.argv)

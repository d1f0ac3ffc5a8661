"""The translations of the string table into the languages beyond English and Korean.

Each language has one file, translations/<LANGUAGE>.json, keyed by the text id in decimal:

    {"510722": {"en": "Notice", "text": "お知らせ"}, ...}

"en" is the English the text was translated from, so a reviewer reads both side by side and a text
whose English has changed since is refused until it is translated again. A translation keeps the
English text's placeholders ({0}), line breaks and markup, and is empty only where the English is.
"""

import json
import os
import re

TRANSLATION_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "translations")

# What a translation must carry over from its English text unchanged: placeholders, colour and style
# markup in square brackets, and line breaks (written or escaped).
_KEPT_PARTS = re.compile(r"\{\d+\}|\[[^\]\s]*\]|\n|\\n")


class TranslationError(SystemExit):
    pass


def kept_parts(text):
    return sorted(_KEPT_PARTS.findall(text))


def problems_of(uid, language, english, text):
    """What is wrong with one translation, in words that name the text and the language."""
    where = f"text {uid} in {language}"
    if text == "" and english != "":
        return [f"{where} is empty where the English \"{english}\" is not"]
    if kept_parts(text) != kept_parts(english):
        return [f"{where} keeps {kept_parts(text)} where the English \"{english}\" has {kept_parts(english)}"]
    if "`" in text:
        return [f"{where} holds a backquote, which the string table cannot hold"]
    return []


def load_language(language, english_by_id):
    """{id: text} for one language, checked against the current English."""
    path = os.path.join(TRANSLATION_DIR, f"{language}.json")
    if not os.path.exists(path):
        raise TranslationError(f"{path} is missing: every language of the string table has its file")
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    problems = []
    texts = {}
    for key, entry in entries.items():
        uid = int(key)
        if uid not in english_by_id:
            problems.append(f"text {uid} in {language} names no text of the string table")
            continue
        english = english_by_id[uid]
        if entry.get("en") != english:
            problems.append(f"text {uid} in {language} was translated from \"{entry.get('en')}\", but the "
                            f"English is now \"{english}\": translate it again")
            continue
        problems += problems_of(uid, language, english, entry.get("text", ""))
        texts[uid] = entry.get("text", "")
    for uid in sorted(set(english_by_id) - set(texts)):
        if not any(p.startswith(f"text {uid} in") for p in problems):
            problems.append(f"text {uid} in {language} has no translation (English \"{english_by_id[uid]}\")")
    if problems:
        raise TranslationError(f"{path}:\n  " + "\n  ".join(problems))
    return texts

"""The game's two text tables (resources/LanguageText/Textenglish.json and Textrussian.json), as
the content generators read and fill them. A table is kept one row a line, so a generator's
change shows as the rows it touched."""
import json
import os

from json_files import write_text

FOLDER = "LanguageText"
# Each table and the column of a generator's (English, Russian) pair that fills it.
TABLES = (("Textenglish", 0), ("Textrussian", 1))


def english_texts(resources):
    """key -> English text: the texts a template is authored with, shown until a language is ready."""
    return {row["key"]: row["text"] for row in read_rows(table_path(resources, "Textenglish"))}


def replace_texts(resources, texts, owned=lambda key: False, after=None):
    """Puts `texts` (key: (English, Russian)) into both tables in one block, after the row of key
    `after` (last when there is none), and drops the rows written before: those of the same keys
    and those `owned` claims, so a key a generator no longer writes goes too."""
    for name, column in TABLES:
        path = table_path(resources, name)
        rows = [row for row in read_rows(path) if row["key"] not in texts and not owned(row["key"])]
        at = next((i + 1 for i, row in enumerate(rows) if row["key"] == after), len(rows))
        rows[at:at] = [{"key": key, "text": pair[column]} for key, pair in texts.items()]
        write_rows(path, rows)


def update_texts(resources, texts):
    """Puts `texts` (key: (English, Russian)) into both tables: a key already there keeps its place
    with the new text, so generators that share a table may run in any order; a new key goes last."""
    for name, column in TABLES:
        path = table_path(resources, name)
        rows = [{"key": row["key"], "text": texts[row["key"]][column]} if row["key"] in texts else row
                for row in read_rows(path)]
        present = {row["key"] for row in rows}
        rows += [{"key": key, "text": pair[column]} for key, pair in texts.items() if key not in present]
        write_rows(path, rows)


def table_path(resources, name):
    return os.path.join(resources, FOLDER, name + ".json")


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["data"]


def write_rows(path, rows):
    lines = [json.dumps(row, ensure_ascii=False) for row in rows]
    write_text(path, '{"data": [\n  ' + ",\n  ".join(lines) + "\n]}\n")

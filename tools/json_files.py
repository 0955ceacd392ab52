"""How the content generators write their files: UTF-8 with Unix line ends, the folders made on
the way, so a file written twice from the same input is the same byte for byte."""
import json
import os


def write_text(path, text):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(path, document, indent=1, separators=None):
    """The document as JSON with a final line end; indent None keeps it on one line."""
    write_text(path, json.dumps(document, ensure_ascii=False, indent=indent, separators=separators) + "\n")

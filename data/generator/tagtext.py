"""Writes records in the tag text form that the table reader reads.

A record is a Row: its class tag, its type name and its members in stored order. Member values are
wrapped in small helpers that carry the stored type, so the writer knows how to print each one.
"""

INT = "System.Int32"
INT64 = "System.Int64"
UINT = "System.UInt32"
FLOAT = "System.Single"
STRING = "System.String"
BOOL = "System.Boolean"


class Row:
    def __init__(self, tag, type_name, members):
        self.tag = tag
        self.type_name = type_name
        self.members = members  # list of (name, value helper)


class Scalar:
    def __init__(self, type_name, value):
        self.type_name = type_name
        self.value = value


class Nested:
    def __init__(self, row):
        self.row = row


class RowList:
    def __init__(self, element_type, rows):
        self.element_type = element_type
        self.rows = rows


class ValueList:
    def __init__(self, element_type, values):
        self.element_type = element_type
        self.values = values


class RowMap:
    def __init__(self, key_type, value_type, entries):
        self.key_type = key_type
        self.value_type = value_type
        self.entries = entries  # list of (key, Row)


def I(v):
    return Scalar(INT, v)


def I64(v):
    return Scalar(INT64, v)


def U(v):
    return Scalar(UINT, v)


def F(v):
    return Scalar(FLOAT, v)


def S(v):
    return Scalar(STRING, v)


def B(v):
    return Scalar(BOOL, v)


def E(enum_name, member):
    return Scalar(enum_name, member)


def escape_string(text):
    out = []
    for ch in text:
        if ch in '"\\{}':
            out.append("\\" + ch)
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def format_scalar(scalar):
    v = scalar.value
    if scalar.type_name == STRING:
        return escape_string(v)
    if scalar.type_name == BOOL:
        return "True" if v else "False"
    if scalar.type_name == FLOAT:
        text = repr(float(v))
        return text[:-2] if text.endswith(".0") else text
    return str(v)


def write_members(out, members, depth):
    tabs = "\t" * depth
    for name, value in members:
        if isinstance(value, Scalar):
            out.append(f"{tabs}<{name}${value.type_name}$$>\n{tabs}{{{format_scalar(value)}}}\n\n")
        elif isinstance(value, Nested):
            out.append(f"{tabs}<{name}${value.row.type_name}$$>\n")
            write_body(out, value.row, depth)
        elif isinstance(value, RowList):
            t = value.element_type
            out.append(f"{tabs}<{name}$List({t})${t}$>\n{tabs}{{\n")
            for row in value.rows:
                out.append(f"{tabs}\t<{row.tag}${row.type_name}$$>\n")
                write_body(out, row, depth + 1)
            out.append(f"{tabs}}}\n\n")
        elif isinstance(value, ValueList):
            t = value.element_type
            out.append(f"{tabs}<{name}$List({t})${t}$>\n{tabs}{{\n")
            for v in value.values:
                out.append(f"{tabs}\t{{{format_scalar(Scalar(t, v))}}}\n")
            out.append(f"{tabs}}}\n\n")
        elif isinstance(value, RowMap):
            k, t = value.key_type, value.value_type
            out.append(f"{tabs}<{name}$Dictionary({k},{t})${k}${t}>\n{tabs}{{\n")
            for key, row in value.entries:
                out.append(f"{tabs}\t[\n{tabs}\t\t{key},\n{tabs}\t\t<{row.tag}${row.type_name}$$>\n")
                write_body(out, row, depth + 2)
                out.append(f"{tabs}\t]\n")
            out.append(f"{tabs}}}\n\n")
        else:
            raise TypeError(f"{name}: unknown member kind {value!r}")


def write_body(out, row, depth):
    tabs = "\t" * depth
    out.append(f"{tabs}{{\n")
    write_members(out, row.members, depth + 1)
    out.append(f"{tabs}}}\n\n")


def category_text(name, type_name, members):
    out = [
        f"<CategoryOptionData:{name}$1.0${type_name}>\n{{\n"
        "\t<IsUseConvertPropString:False>\n\t<IsUseConvertValueString:False>\n}\n",
        f"<{name}${type_name}$$>\n{{\n",
    ]
    write_members(out, members, 1)
    out.append("}\n")
    return "".join(out)


LANGUAGES = ["KOR", "ENG", "JPN", "ZH_HANS", "ZH_HANT", "DE", "IT", "ES", "FR", "ID", "PT_BR", "VI", "TR",
             "TH", "RU", "HI", "PHI"]


def string_table_text(texts):
    """texts: list of (id, {language: text}) in id order."""
    out = ["{\n\t{\n"]
    for uid, by_language in texts:
        out.append(f"\t\t{uid}:{{\n")
        for language in LANGUAGES:
            text = by_language.get(language, "")
            if "`" in text:
                raise ValueError(f"text {uid} holds a backquote")
            out.append(f'\t\t\t"{language}":`{text}`\n')
        out.append("\t\t}\n")
    out.append("\t}\n}\n")
    return "".join(out)

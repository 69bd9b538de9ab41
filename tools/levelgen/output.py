"""How the generators write content: JSON laid out one level per line once a value is too long
for one, so that generated files read well and diff line by line."""
import json
import os


def dumps(obj, indent=0, width=150):
    flat = json.dumps(obj, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(obj, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(obj, dict):
        items = [f'{pad}{json.dumps(k)}: {dumps(v, indent + 2, width)}' for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2, width) for v in obj]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(content, path, obj):
    """Writes `obj` to `path` under the content folder `content`."""
    path = os.path.join(content, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dumps(obj) + "\n")

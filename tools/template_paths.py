"""Object paths in templates and scenes: a component names another object by its path from the
root ("Character/Model/Head"), so a copy of a template under a new root name renames them all."""


def renamed(value, old, new):
    """`value` (a template's JSON, or any part of it) with every path under `old` moved under `new`."""
    if isinstance(value, str):
        return new + value[len(old):] if value == old or value.startswith(old + "/") else value
    if isinstance(value, list):
        return [renamed(v, old, new) for v in value]
    if isinstance(value, dict):
        return {k: renamed(v, old, new) for k, v in value.items()}
    return value

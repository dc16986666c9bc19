// Unit that gives the shared precompiled header a target of its own.

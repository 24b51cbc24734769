#!/usr/bin/env python3
"""Sorts a target's source files into batches that compile as one file each without changing what any file means.

A batch is one translation unit, so whatever a file and the headers it reads declare outside functions is seen
by the files after it. Two files share a batch only when
- no name either file declares for itself outside its functions (helpers, constants, enumerators, fixtures,
  types, matchers), in an unnamed namespace or not, is declared with another meaning by the other file or by one
  of our headers the other reads; so no call can find the other file's helper instead of its own, and no
  redefinition can arise (an alias both spell alike means the same in both);
- both open the same namespaces with `using namespace`, so no file sees a name it would not see alone;
- no macro of our headers that one reads is a word the other spells without reading that header.
A source that defines a macro itself, or cannot be read, stays alone.

Usage: unity_batches.py [--cache FILE] REQUESTS
REQUESTS holds "TARGET<TAB>BATCH_SIZE<TAB>SOURCE" lines; prints "TARGET<TAB>GROUP<TAB>SOURCE" for each source that
joins a batch.
"""
import hashlib
import os
import pickle
import re
import sys

KEYWORDS_NOT_NAMES = {
    "static_assert", "decltype", "alignas", "sizeof", "noexcept", "requires", "operator", "template",
    "typename", "const", "constexpr", "consteval", "constinit", "inline", "static", "extern", "thread_local",
    "unsigned", "signed", "int", "long", "short", "char", "bool", "float", "double", "void", "auto", "volatile",
    "mutable", "explicit", "virtual", "friend", "struct", "class", "union", "enum",
}
# Test and matcher macros whose generated names GoogleTest already keeps unique in one binary.
UNIQUE_IN_BINARY = {
    "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "TYPED_TEST_SUITE", "TYPED_TEST_SUITE_P",
    "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TYPED_TEST_SUITE_P",
    "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST", "BENCHMARK", "BENCHMARK_TEMPLATE", "BENCHMARK_CAPTURE",
    "BENCHMARK_DEFINE_F", "BENCHMARK_REGISTER_F", "BENCHMARK_F",
}

TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|<<=|>>=|<<|>>|\S")


LITERAL = re.compile(r"""//[^\n]*|/\*.*?\*/|R"([^(\s]{0,16})\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<![\w'])'(?:\\.|[^'\\\n])*'""",
                     re.S)


def strip(text):
    """Comments, string and character literals (raw strings too) out, keeping the lines where they were."""
    def blank(m):
        t = m.group(0)
        if t.startswith("//"):
            return ""
        if t.startswith("/*"):
            return " " + "\n" * t.count("\n")
        if t.startswith("'"):
            return " 0 "
        return ' "" ' + "\n" * t.count("\n")
    return LITERAL.sub(blank, text)


def split_preprocessor(text):
    code, directives = [], []
    lines = text.split("\n")
    k = 0
    while k < len(lines):
        line = lines[k]
        if line.lstrip().startswith("#"):
            full = line
            while full.endswith("\\") and k + 1 < len(lines):
                k += 1
                full = full[:-1] + lines[k]
            directives.append(full.strip())
            code.append("")
        else:
            code.append(line)
        k += 1
    return "\n".join(code), directives


def skip_angles(tokens, i):
    """tokens[i] is '<': the index after its matching '>' (a rough match, good enough for declarations)."""
    depth = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == ">>":
            depth -= 2
        elif t in ("(", "{", ";"):
            return i
        i += 1
        if depth <= 0:
            return i
    return i


def declared_names(head):
    """The names one file-scope declaration introduces, and whether it is an alias that may be repeated."""
    toks = [t for t in head if t != '""']
    while toks and toks[0] == "template" and len(toks) > 1 and toks[1] == "<":
        toks = toks[skip_angles(toks, 1):]
    if not toks:
        return [], None
    if toks[0] == "using":
        if len(toks) > 1 and toks[1] == "namespace":
            return [], ("directive", "".join(toks[2:]))
        if "=" in toks:
            return [toks[1]], ("alias", " ".join(toks))
        return [toks[-1]], ("alias", " ".join(toks))
    if toks[0] == "namespace" and "=" in toks:
        return [toks[1]], ("alias", " ".join(toks))
    if toks[0] == "typedef":
        idents = [t for t in toks if re.match(r"[A-Za-z_]\w*$", t)]
        return idents[-1:], ("alias", " ".join(toks))
    if re.match(r"[A-Z][A-Z0-9_]+$", toks[0]) and len(toks) > 1 and toks[1] == "(":
        if toks[0] in UNIQUE_IN_BINARY:
            return [], None
        args = [t for t in toks[2:] if re.match(r"[A-Za-z_]\w*$", t)]
        return [toks[0] + ":" + (args[0] if args else "")] + args[:1], None
    for k, t in enumerate(toks):
        if t in ("struct", "class", "union", "enum"):
            rest = toks[k + 1:]
            while rest and rest[0] in ("class", "struct"):
                rest = rest[1:]
            while rest and rest[0] == "[":
                rest = rest[rest.index("]") + 2:] if "]" in rest else []
            if rest and re.match(r"[A-Za-z_]\w*$", rest[0]):
                return [rest[0]], None
            return [], None
    i, names = 0, []
    while i < len(toks):
        t = toks[i]
        if t == "<":
            i = skip_angles(toks, i)
            continue
        if t == "operator":
            op = "".join(toks[i:i + 3]).split("(")[0]
            return ["operator" + op[len("operator"):]], None
        if t in ("(", "=", "[", "{", ";"):
            j = i - 1
            if j >= 0 and re.match(r"[A-Za-z_]\w*$", toks[j]) and toks[j] not in KEYWORDS_NOT_NAMES:
                name = toks[j]
                while j >= 2 and toks[j - 1] == "::":
                    name = toks[j - 2] + "::" + name
                    j -= 2
                names.append(name)
            elif t == "(" and j >= 0 and toks[j] in ("decltype", "alignas", "__attribute__", "static_assert"):
                depth = 0
                while i < len(toks):
                    depth += toks[i] == "("
                    depth -= toks[i] == ")"
                    i += 1
                    if depth == 0:
                        break
                continue
            break
        i += 1
    if not names:
        idents = [t for t in toks if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS_NOT_NAMES]
        names = idents[-1:]
    return names, None


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE_ROOTS = [os.path.join(ROOT, d) for d in ("src", "tests", "bench")]
_seen = {}


def reader_stamp():
    """This reader's own text: what an older reader of it made of a file is not taken on trust."""
    with open(os.path.abspath(__file__), "rb") as fh:
        return hashlib.sha256(fh.read()).hexdigest()


def load_cache(path):
    """What earlier runs read, for files unchanged since: the build has a few dozen targets over the same headers."""
    try:
        with open(path, "rb") as fh:
            cached = pickle.load(fh)
    except (OSError, pickle.PickleError, EOFError, AttributeError, ValueError):
        return {}
    if not isinstance(cached, dict) or cached.get("reader") != reader_stamp():
        return {}
    return cached.get("files", {})


def save_cache(path, cache):
    tmp = f"{path}.{os.getpid()}.tmp"
    try:
        with open(tmp, "wb") as fh:
            pickle.dump({"reader": reader_stamp(), "files": cache}, fh)
        os.replace(tmp, path)
    except OSError:
        pass


_cache = {}
_cache_changed = False


def scan(path):
    """What one file (source or our header) declares outside its functions, or None when it cannot join a batch:
    names -> who declares them (the file, or the alias text, which may repeat), macros, namespaces opened with
    `using namespace`, every identifier it spells, and the headers of ours it includes."""
    if path in _seen:
        return _seen[path]
    _seen[path] = None
    try:
        st = os.stat(path)
        stamp = (st.st_mtime_ns, st.st_size)
        if path in _cache and _cache[path][0] == stamp:
            _seen[path] = _cache[path][1]
            return _seen[path]
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
    except (OSError, UnicodeDecodeError):
        return None
    code, directives = split_preprocessor(strip(text))
    tokens = TOKEN.findall(code)
    names, macros, using, includes = {}, {}, set(), []
    for d in directives:
        m = re.match(r"#\s*define\s+([A-Za-z_]\w*)", d)
        if m:
            macros[m.group(1)] = path
    # Literals are blanked before the directives are read, so the quoted includes come from the text itself.
    for m in re.finditer(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', text, re.M):
        for base in [os.path.dirname(path)] + INCLUDE_ROOTS:
            candidate = os.path.normpath(os.path.join(base, m.group(1)))
            if os.path.isfile(candidate):
                includes.append(candidate)
                break
    scopes = []  # True for a namespace's braces, False for any other
    head = []
    paren = 0

    def record():
        got, kind = declared_names(head)
        if kind and kind[0] == "directive":
            using.add(kind[1])
        for g in got:
            names.setdefault(g, set()).add(kind[1] if kind else path)
        head.clear()

    i = 0
    while i < len(tokens):
        t = tokens[i]
        at_file_scope = all(scopes)
        if not at_file_scope:
            if t == "{":
                scopes.append(False)
            elif t == "}":
                scopes.pop()
            i += 1
            continue
        if t in "()":
            paren += 1 if t == "(" else -1
            head.append(t)
        elif paren > 0:
            # Braces inside a call's or macro's arguments (initialisers, lambdas) belong to that statement.
            if t == "{":
                depth = 0
                while i < len(tokens):
                    depth += tokens[i] == "{"
                    depth -= tokens[i] == "}"
                    if depth == 0:
                        break
                    i += 1
            else:
                head.append(t)
        elif t == "{":
            is_namespace = ("namespace" in head[:2] and "=" not in head) or head[:2] == ["extern", '""']
            if is_namespace:
                scopes.append(True)
                head.clear()
            else:
                enum_at = head.index("enum") if "enum" in head else -1
                if enum_at >= 0 and head[enum_at + 1:enum_at + 2] not in (["class"], ["struct"]):
                    # An unscoped enumeration's values are names of the scope around it.
                    j, depth, prev = i + 1, 1, "{"
                    while j < len(tokens) and depth > 0:
                        tj = tokens[j]
                        if tj in ("(", "{", "["):
                            depth += 1
                        elif tj in (")", "}", "]"):
                            depth -= 1
                        elif depth == 1:
                            if prev in ("{", ",") and re.match(r"[A-Za-z_]\w*$", tj):
                                names.setdefault(tj, set()).add(path)
                            prev = tj
                        j += 1
                record()
                scopes.append(False)
        elif t == "}":
            if scopes:
                scopes.pop()
            head.clear()
        elif t == ";":
            record()
        else:
            head.append(t)
        i += 1
    idents = {t for t in tokens if t[0].isalpha() or t[0] == "_"}
    info = {"names": names, "macros": macros, "using": using, "idents": idents, "includes": includes}
    _seen[path] = info
    global _cache_changed
    _cache_changed = _cache_changed or path in _cache
    _cache[path] = (stamp, info)
    return info


def closure(path):
    """A source file with every header of ours it reads: the names it declares itself, and every name it sees."""
    own = scan(path)
    if own is None or own["macros"]:
        return None
    seen = {"own": set(own["names"]), "names": {}, "macros": {}, "using": set(), "idents": set()}
    todo, done = [path], set()
    while todo:
        f = todo.pop()
        if f in done:
            continue
        done.add(f)
        info = scan(f)
        if info is None:
            continue
        for n, who in info["names"].items():
            seen["names"].setdefault(n, set()).update(who)
        seen["macros"].update(info["macros"])
        seen["using"] |= info["using"]
        seen["idents"] |= info["idents"]
        todo.extend(info["includes"])
    return seen


def clashes(a, b):
    """Whether a name one declares for itself means something else to the other, or a macro of one would rewrite a
    word of the other. Two headers may declare one name (overloads for different types): the game's own files
    already read them together."""
    for x, y in ((a, b), (b, a)):
        for n in x["own"]:
            other = y["names"].get(n)
            if other is not None and other != x["names"][n]:
                return True
        for m, where in x["macros"].items():
            if y["macros"].get(m) != where and m in y["idents"]:
                return True
    return False


def join(batch, c):
    batch["own"] |= c["own"]
    for n, who in c["names"].items():
        batch["names"].setdefault(n, set()).update(who)
    batch["macros"].update(c["macros"])
    batch["idents"] |= c["idents"]


def sort_target(size, files):
    """The batches of one target: first fit, in path order, among files that open the same namespaces."""
    batches = {}
    for f in sorted(files):
        c = closure(f)
        if c is None:
            continue
        open_batches = batches.setdefault(frozenset(c["using"]), [])
        for members, seen in open_batches:
            if len(members) < size and not clashes(seen, c):
                members.append(f)
                join(seen, c)
                break
        else:
            seen = {"own": set(), "names": {}, "macros": {}, "idents": set()}
            join(seen, c)
            open_batches.append(([f], seen))
    out = []
    for key in sorted(batches, key=sorted):
        out.extend(members for members, _ in batches[key] if len(members) > 1)
    return out


def main(argv):
    cache_file = None
    if len(argv) > 2 and argv[1] == "--cache":
        cache_file = argv[2]
        argv = argv[:1] + argv[3:]
        _cache.update(load_cache(cache_file))
    targets = {}  # target -> (batch size, sources), in the order the requests name them
    with open(argv[1], encoding="utf-8") as fh:
        for line in fh:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3:
                entry = targets.setdefault(parts[0], (int(parts[1]), []))
                entry[1].append(os.path.abspath(parts[2]))
    known = len(_cache)
    for target, (size, files) in targets.items():
        for n, members in enumerate(sort_target(size, files), 1):
            for f in members:
                print(f"{target}\t{n}\t{f}")
    if cache_file and (len(_cache) != known or _cache_changed):
        save_cache(cache_file, _cache)


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""The batch sorter on small trees of its own: which files may share one translation unit.

Each case writes a few files, asks for batches and checks who shares one. Files it puts together are also
compiled together, so a batch it allows is one the compiler accepts."""
import os
import pickle
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "cmake"))
import unity_batches  # noqa: E402

FIXTURE_H = "#pragma once\ninline int act(int i) { return i; }\n"
LOUD_H = "#pragma once\n#define LOUD(x) ((x) * 10)\n"

# (name, files, batch size, files expected to share a batch (None: none does), compile the joined batch)
CASES = [
    ("helpers of the same name stay apart",
     {"a.cpp": "namespace {\nint helper() { return 1; }\n}\nint a() { return helper(); }\n",
      "b.cpp": "namespace {\nlong helper(long x) { return x; }\n}\nint b() { return int(helper(2)); }\n"},
     8, None, False),
    ("an enumerator and a constant of one name stay apart",
     {"a.cpp": "namespace {\nenum Answer { SHOP = 0, GIFT = 1 };\n}\nint a() { return SHOP; }\n",
      "b.cpp": "namespace {\nconst char* SHOP = \"shop\";\n}\nconst char* b() { return SHOP; }\n"},
     8, None, False),
    ("one alias spelt alike in both joins",
     {"a.cpp": "namespace {\nusing P = int;\nP one() { return 1; }\n}\nint a() { return one(); }\n",
      "b.cpp": "namespace {\nusing P = int;\nP two() { return 2; }\n}\nint b() { return two(); }\n"},
     8, ["a.cpp", "b.cpp"], True),
    ("one alias naming two types stays apart",
     {"a.cpp": "namespace {\nusing P = int;\n}\nint a() { return P(1); }\n",
      "b.cpp": "namespace {\nusing P = long;\n}\nlong b() { return P(2); }\n"},
     8, None, False),
    ("a helper named like one a header of the other declares stays apart",
     {"fixture.h": FIXTURE_H,
      "a.cpp": "namespace {\nint act(int i) { return i + 1; }\n}\nint a() { return act(1); }\n",
      "b.cpp": "#include \"fixture.h\"\nint b() { return act(2); }\n"},
     8, None, False),
    ("two files over one header join",
     {"fixture.h": FIXTURE_H,
      "a.cpp": "#include \"fixture.h\"\nint a() { return act(1); }\n",
      "b.cpp": "#include \"fixture.h\"\nint b() { return act(2); }\n"},
     8, ["a.cpp", "b.cpp"], True),
    ("files that open different namespaces stay apart",
     {"a.cpp": "namespace n { int v = 1; }\nusing namespace n;\nint a() { return v; }\n",
      "b.cpp": "int b() { return 2; }\n"},
     8, None, False),
    ("a file defining a macro stays alone",
     {"a.cpp": "#define TWICE(x) ((x) * 2)\nint a() { return TWICE(1); }\n",
      "b.cpp": "int b() { return 2; }\n"},
     8, None, False),
    ("a header's macro spelt by a file that does not read it stays apart",
     {"loud.h": LOUD_H,
      "a.cpp": "#include \"loud.h\"\nint a() { return LOUD(1); }\n",
      "b.cpp": "namespace {\nint LOUD(int x) { return x; }\n}\nint b() { return LOUD(2); }\n"},
     8, None, False),
    ("names inside literals, comments and functions do not count",
     {"a.cpp": "// int helper();\nconst char* a() { return R\"(int helper() { })\"; }\n"
               "int c() { int helper = 3; return helper; }\n",
      "b.cpp": "namespace {\nint helper() { return 1; }\n}\nint b() { return helper(); }\n"},
     8, ["a.cpp", "b.cpp"], True),
    ("braces in a call's arguments end no declaration",
     {"a.cpp": "struct Pair { int a, b; };\ntemplate <class F> int call(Pair p, F f) { return f(p); }\n"
               "int x = call(Pair{1, 2}, [](Pair i) { return i.a; });\n",
      "b.cpp": "namespace {\nint i = 2;\n}\nint b() { return i; }\n"},
     8, ["a.cpp", "b.cpp"], True),
    ("a batch holds no more files than its size",
     {"a.cpp": "int a() { return 1; }\n", "b.cpp": "int b() { return 2; }\n", "c.cpp": "int c() { return 3; }\n"},
     2, ["a.cpp", "b.cpp"], True),
]


class UnityBatches(unittest.TestCase):
    def test_cases(self):
        for name, files, size, together, compile_it in CASES:
            with self.subTest(name):
                root = tempfile.mkdtemp()
                try:
                    for f, text in files.items():
                        with open(os.path.join(root, f), "w", encoding="utf-8") as fh:
                            fh.write(text)
                    sources = [os.path.join(root, f) for f in files if f.endswith(".cpp")]
                    unity_batches._seen.clear()
                    batches = unity_batches.sort_target(size, sources)
                    got = [sorted(os.path.basename(f) for f in b) for b in batches]
                    self.assertEqual(got, [together] if together else [])
                    if compile_it:
                        joined = os.path.join(root, "batch.cxx")
                        with open(joined, "w", encoding="utf-8") as fh:
                            fh.writelines(f'#include "{f}"\n' for f in batches[0])
                        r = subprocess.run(["c++", "-std=c++20", "-fsyntax-only", "-Werror", "-Wall", joined],
                                           capture_output=True, text=True)
                        self.assertEqual(r.returncode, 0, r.stderr)
                finally:
                    shutil.rmtree(root)

    def test_requests_file(self):
        """The build asks for every target in one file and reads back target, batch and source."""
        root = tempfile.mkdtemp()
        try:
            lines = []
            for target in ("lib_one", "lib_two"):
                for f in ("a.cpp", "b.cpp"):
                    path = os.path.join(root, target, f)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w", encoding="utf-8") as fh:
                        fh.write(f"int {target}_{f[0]}() {{ return 1; }}\n")
                    lines.append(f"{target}\t8\t{path}\n")
            requests = os.path.join(root, "requests")
            with open(requests, "w", encoding="utf-8") as fh:
                fh.writelines(lines)
            cache = os.path.join(root, "cache")
            script = os.path.join(HERE, "..", "..", "cmake", "unity_batches.py")
            first = subprocess.run([sys.executable, script, "--cache", cache, requests],
                                   capture_output=True, text=True, check=True).stdout
            want = "".join(f"{t}\t1\t{os.path.join(root, t, f)}\n" for t in ("lib_one", "lib_two")
                           for f in ("a.cpp", "b.cpp"))
            self.assertEqual(first, want)
            # A file changed since the cache was written is read again: a clashing helper takes it out.
            with open(os.path.join(root, "lib_one", "b.cpp"), "w", encoding="utf-8") as fh:
                fh.write("int lib_one_a() { return 2 + 0; }\n")
            again = subprocess.run([sys.executable, script, "--cache", cache, requests],
                                   capture_output=True, text=True, check=True).stdout
            self.assertNotIn("lib_one\t", again)
            self.assertIn("lib_two\t1\t", again)
            # A cache another version of the reader wrote is read afresh, not trusted: here it claims lib_two's
            # files clash, which they do not.
            with open(cache, "rb") as fh:
                files = pickle.load(fh)["files"]
            for path, (stamp, info) in files.items():
                if "lib_two" in path:
                    info["names"]["lib_two_a"] = {path}
            with open(cache, "wb") as fh:
                pickle.dump({"reader": "an older reader", "files": files}, fh)
            third = subprocess.run([sys.executable, script, "--cache", cache, requests],
                                   capture_output=True, text=True, check=True).stdout
            self.assertEqual(third, again)
        finally:
            shutil.rmtree(root)


if __name__ == "__main__":
    unittest.main()

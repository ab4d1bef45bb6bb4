#!/usr/bin/env python3
"""velk-lsp over JSON-RPC as an editor drives it: initialize, didOpen, incremental didChange,
codeAction, executeCommand, configuration, shutdown and exit.

Run: lsp_protocol_test.py VELK_LSP VELK_CLI DICTIONARY_DIR
Every wait for the server has its own timeout and says what it waited for."""

import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

VELK_LSP, VELK_CLI, DICTIONARY_DIR = sys.argv[1:4]
POLISH = os.path.join(DICTIONARY_DIR, "polish.bin")
ENGLISH = os.path.join(DICTIONARY_DIR, "english.bin")
WAIT_SECONDS = 20  # for one message; far more than any answer takes


def utf16_units(text):
    return len(text.encode("utf-16-le")) // 2


def spell_suggestions(dictionary, word):
    """velk-cli spell --suggest's corrections of word: the oracle of the quick fixes."""
    out = subprocess.run([VELK_CLI, "spell", "-d", dictionary, "--suggest"], input=word,
                         capture_output=True, text=True, timeout=WAIT_SECONDS).stdout
    return out.rstrip("\n").split("\t")[1:]


class Server:
    def __init__(self, home, args=()):
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   VELK_DICTIONARY_DIR=DICTIONARY_DIR, LC_ALL="C.UTF-8")
        env.pop("VELK_DICTIONARY", None)
        self.process = subprocess.Popen([VELK_LSP, *args], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        self.buffer = b""
        self.next_id = 1
        self.notifications = []

    def send(self, message):
        body = json.dumps(dict(message, jsonrpc="2.0")).encode()
        self.send_raw(b"Content-Length: %d\r\n\r\n%s" % (len(body), body))

    def send_raw(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def read(self, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            header_end = self.buffer.find(b"\r\n\r\n")
            if header_end >= 0:
                length = int(self.buffer[:header_end].split(b":")[1])
                start = header_end + 4
                if len(self.buffer) >= start + length:
                    body = self.buffer[start:start + length]
                    self.buffer = self.buffer[start + length:]
                    return json.loads(body)
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self.process.stdout], [], [], max(left, 0))
            if not ready:
                raise AssertionError(f"no {what} from velk-lsp within {WAIT_SECONDS} s")
            chunk = os.read(self.process.stdout.fileno(), 1 << 16)
            if not chunk:
                raise AssertionError(f"velk-lsp closed its output while we waited for {what}")
            self.buffer += chunk

    def request(self, method, params):
        request_id = self.next_id
        self.next_id += 1
        self.send({"id": request_id, "method": method, "params": params})
        while True:
            message = self.read(f"the answer to {method}")
            if message.get("id") == request_id and "method" not in message:
                return message
            self.notifications.append(message)

    def notify(self, method, params):
        self.send({"method": method, "params": params})

    def diagnostics(self, uri):
        """The next diagnostics published for uri, as (line, start, end, word)."""
        while True:
            if self.notifications:
                message = self.notifications.pop(0)
            else:
                message = self.read(f"diagnostics of {uri}")
            if (message.get("method") == "textDocument/publishDiagnostics"
                    and message["params"]["uri"] == uri):
                return [(d["range"]["start"]["line"], d["range"]["start"]["character"],
                         d["range"]["end"]["character"], d["message"].split(": ", 1)[1])
                        for d in message["params"]["diagnostics"]]

    def initialize(self, options=None, capabilities=None):
        answer = self.request("initialize", {"processId": os.getpid(), "rootUri": None,
                                             "capabilities": capabilities or {},
                                             "initializationOptions": options})
        self.notify("initialized", {})
        return answer["result"]

    def open(self, uri, text, language="plaintext"):
        self.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": language, "version": 1, "text": text}})
        return self.diagnostics(uri)

    def change(self, uri, version, changes):
        self.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": version},
                                               "contentChanges": changes})
        return self.diagnostics(uri)

    def finish(self):
        """shutdown, then exit: the status, which must come within a second."""
        self.request("shutdown", None)
        self.notify("exit", None)
        try:
            return self.process.wait(timeout=1)
        finally:
            self.process.kill()

    def close(self):
        self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            stream.close()


def span(line, text, word):
    """The UTF-16 range of word's first occurrence in text, on line."""
    at = text.index(word)
    return (line, utf16_units(text[:at]), utf16_units(text[:at + len(word)]), word)


def edit(start_line, start, end_line, end, text):
    return {"range": {"start": {"line": start_line, "character": start},
                      "end": {"line": end_line, "character": end}}, "text": text}


class ProtocolTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.server = Server(self.home.name)

    def tearDown(self):
        self.server.close()
        self.home.cleanup()

    def test_session_from_open_to_exit(self):
        server = self.server
        result = server.initialize({"language": "pl"})
        self.assertEqual(result["capabilities"]["positionEncoding"], "utf-16")
        self.assertEqual(result["capabilities"]["textDocumentSync"]["change"], 2)
        uri = "file:///tmp/list.txt"
        # Polish letters and an emoji (two UTF-16 units) before the misspelt word.
        line = "Dzień dobry 😀 ładny dzień, zdrowei!"
        self.assertEqual(server.open(uri, line + "\nJestem tutaj.\n"),
                         [span(0, line, "zdrowei")])

        # A line typed in before it moves its diagnostic down; the new line's word is flagged.
        self.assertEqual(server.change(uri, 2, [edit(0, 0, 0, 0, "Ojczyzmo moja\n")]),
                         [(0, 0, 8, "Ojczyzmo"), span(1, line, "zdrowei")])
        # A letter typed inside a known word makes it unknown, and deleting it mends it.
        at = utf16_units("Jestem")
        self.assertIn((2, 0, 7, "Jestemx"), server.change(uri, 3, [edit(2, at, 2, at, "x")]))
        self.assertNotIn((2, 0, 7, "Jestemx"),
                         server.change(uri, 4, [edit(2, at, 2, at + 1, "")]))
        # Several changes in one notification, applied in order, across lines.
        self.assertEqual(server.change(uri, 5, [edit(0, 0, 1, 0, ""), edit(1, 0, 1, 0, "teh ")]),
                         [span(0, line, "zdrowei"), (1, 0, 3, "teh")])

        # The corrections are quick fixes, the best first, as velk-cli spell ranks them.
        diagnostic_line, start, end, word = span(0, line, "zdrowei")
        answer = server.request("textDocument/codeAction", {
            "textDocument": {"uri": uri},
            "range": {"start": {"line": 0, "character": start + 2},
                      "end": {"line": 0, "character": start + 2}},
            "context": {"diagnostics": []}})
        actions = answer["result"]
        fixes = [a for a in actions if "edit" in a]
        expected = spell_suggestions(POLISH, word)
        self.assertEqual([f["edit"]["changes"][uri][0]["newText"] for f in fixes], expected)
        self.assertTrue(fixes[0]["isPreferred"])
        self.assertEqual(fixes[0]["edit"]["changes"][uri][0]["range"],
                         {"start": {"line": 0, "character": start},
                          "end": {"line": 0, "character": end}})
        self.assertEqual(expected[0], "zdrowie")

        # The command adds the word to the language's personal list, and the word is known.
        add = [a for a in actions if "command" in a][0]["command"]
        self.assertEqual(add["arguments"], ["zdrowei"])
        answer = server.request("workspace/executeCommand",
                                {"command": add["command"], "arguments": add["arguments"]})
        self.assertNotIn("error", answer)
        self.assertEqual(server.diagnostics(uri), [(1, 0, 3, "teh")])
        with open(os.path.join(self.home.name, "data/velk/personal-words.pl")) as saved:
            self.assertEqual(saved.read(), "zdrowei\n")

        self.assertEqual(server.finish(), 0)

    def test_utf8_columns_when_the_client_offers_them(self):
        result = self.server.initialize(
            {"language": "pl"}, {"general": {"positionEncodings": ["utf-8", "utf-16"]}})
        self.assertEqual(result["capabilities"]["positionEncoding"], "utf-8")
        line = "Łódź 😀 zdrowei"
        start = len("Łódź 😀 ".encode())
        self.assertEqual(self.server.open("file:///a.txt", line), [(0, start, start + 7, "zdrowei")])
        # An edit in UTF-8 units: the 😀 (four bytes) replaced by a word.
        emoji = len("Łódź ".encode())
        self.assertEqual(self.server.change("file:///a.txt", 2, [edit(0, emoji, 0, emoji + 4, "ąę")]),
                         [(0, emoji, emoji + 4, "ąę"), (0, emoji + 5, emoji + 12, "zdrowei")])

    def test_program_text_checks_comments_and_strings_only(self):
        self.server.initialize({"dictionary": ENGLISH})
        cases = [
            ("c", 'int recieve = 1;  // recieve it\nchar* s = "teh\\nend"; /* wierd\n  tehm */\n',
             [(0, 21, 28, "recieve"), (1, 11, 14, "teh"), (1, 25, 30, "wierd"), (2, 2, 6, "tehm")]),
            ("python", 'recieve = "teh"  # wierd\n"""Text\nrecieve"""\nteh = 1\n',
             [(0, 11, 14, "teh"), (0, 19, 24, "wierd"), (2, 0, 7, "recieve")]),
            ("shellscript", 'recieve=1 # wierd\necho "teh $recieve\ntehm"\n',
             [(0, 12, 17, "wierd"), (1, 6, 9, "teh"), (2, 0, 4, "tehm")]),
            ("markdown", "Teh `recieve` [wierd](recieve.md)\n```\nrecieve\n```\ntehm\n",
             [(0, 0, 3, "Teh"), (0, 15, 20, "wierd"), (4, 0, 4, "tehm")]),
        ]
        for language, text, expected in cases:
            with self.subTest(language=language):
                uri = f"file:///x.{language}"
                self.assertEqual(self.server.open(uri, text, language), expected)

    def test_a_change_rescans_only_what_it_may_alter(self):
        self.server.initialize({"dictionary": ENGLISH})
        uri = "file:///x.c"
        text = "int a;\n" * 50 + "// recieve\n"
        self.assertEqual(self.server.open(uri, text, "c"), [(50, 3, 10, "recieve")])
        # Opening a block comment on line 0 turns every line after it into comment...
        self.assertEqual(self.server.change(uri, 2, [edit(0, 0, 0, 0, "/* teh\n")]),
                         [(0, 3, 6, "teh"), (51, 3, 10, "recieve")])
        self.assertEqual(self.server.change(uri, 3, [edit(3, 0, 3, 0, "wierd ")]),
                         [(0, 3, 6, "teh"), (3, 0, 5, "wierd"), (51, 3, 10, "recieve")])
        # ...and closing it makes them code again.
        self.assertEqual(self.server.change(uri, 4, [edit(0, 6, 0, 6, " */")]),
                         [(0, 3, 6, "teh"), (51, 3, 10, "recieve")])

    def test_settings_choose_the_dictionary(self):
        self.server.initialize({"language": "en"},
                               {"workspace": {"configuration": True}})
        # The server asks for its section; the answer switches the language.
        request = self.server.read("the workspace/configuration request")
        while request.get("method") != "workspace/configuration":
            request = self.server.read("the workspace/configuration request")
        self.assertEqual(request["params"]["items"], [{"section": "velk"}])
        self.server.send({"id": request["id"], "result": [{"language": "pl_PL"}]})
        self.assertEqual(self.server.open("file:///a.txt", "zdrowie teh"), [(0, 8, 11, "teh")])
        # Settings that name nothing of ours (Neovim sends its empty ones) change nothing.
        self.server.notify("workspace/didChangeConfiguration", {"settings": {}})
        self.server.notify("workspace/didChangeConfiguration", {"settings": {"other": 1}})
        self.assertEqual(self.server.open("file:///b.txt", "zdrowie teh"), [(0, 8, 11, "teh")])
        self.server.notify("textDocument/didClose", {"textDocument": {"uri": "file:///b.txt"}})
        self.assertEqual(self.server.diagnostics("file:///b.txt"), [])
        # Null settings: the client's sign to ask again.
        self.server.notify("workspace/didChangeConfiguration", {"settings": None})
        request = self.server.read("the second workspace/configuration request")
        while request.get("method") != "workspace/configuration":
            request = self.server.read("the second workspace/configuration request")
        self.server.send({"id": request["id"], "result": [{"language": "pl"}]})
        self.assertEqual(self.server.diagnostics("file:///a.txt"), [(0, 8, 11, "teh")])
        self.server.notify("workspace/didChangeConfiguration",
                           {"settings": {"velk": {"language": "en"}}})
        self.assertEqual(self.server.diagnostics("file:///a.txt"), [(0, 0, 7, "zdrowie"),
                                                                    (0, 8, 11, "teh")])
        # A language that no dictionary serves keeps the one open and says so.
        self.server.notify("workspace/didChangeConfiguration",
                           {"settings": {"velk": {"language": "xx"}}})
        shown = self.server.read("the message about the missing dictionary")
        while shown.get("method") != "window/showMessage":
            shown = self.server.read("the message about the missing dictionary")
        self.assertIn("no dictionary named 'xx'", shown["params"]["message"])
        self.assertEqual(self.server.diagnostics("file:///a.txt"), [(0, 0, 7, "zdrowie"),
                                                                    (0, 8, 11, "teh")])

    def test_a_replaced_dictionary_is_reloaded_before_the_next_answer(self):
        """An editor's session lasts hours: a dictionary written over in place or replaced by
        rename is opened anew before the next answer, and every open document is checked
        again with it; one that no longer opens ends the server with status 2."""
        folder = self.home.name
        built = {}
        for name, words in (("english", "cat\ndog\nthe\n"), ("polish", "kot\npies\nthe\nlas\n")):
            built[name] = os.path.join(folder, name + ".bin")
            subprocess.run([VELK_CLI, "build", "-o", built[name], "-"], input=words, text=True,
                           check=True, capture_output=True, timeout=WAIT_SECONDS)
        mine = os.path.join(folder, "mine.bin")
        shutil.copy(built["english"], mine)

        def write_in_place(name):
            with open(built[name], "rb") as source, open(mine, "r+b") as target:
                target.truncate(0)
                target.write(source.read())

        def rename_over(name):
            shutil.copy(built[name], mine + ".new")
            os.replace(mine + ".new", mine)

        def rebuild():
            subprocess.run([VELK_CLI, "build", "-o", mine, "-"], input="cat\ndog\nthe\n",
                           text=True, check=True, capture_output=True, timeout=WAIT_SECONDS)

        server = self.server
        server.initialize({"dictionary": mine})
        a, b = "file:///a.txt", "file:///b.txt"
        in_english = {a: [(0, 4, 7, "kot")], b: [(0, 0, 3, "kot"), (0, 4, 8, "pies")]}
        in_polish = {a: [(0, 0, 3, "cat")], b: []}
        self.assertEqual(server.open(a, "cat kot"), in_english[a])
        self.assertEqual(server.open(b, "kot pies"), in_english[b])

        def published(what):
            """The diagnostics of both documents and the log's lines, until both came."""
            shown, logged = {}, []
            while len(shown) < 2:
                message = server.notifications.pop(0) if server.notifications else server.read(what)
                method = message.get("method")
                if method == "textDocument/publishDiagnostics":
                    shown[message["params"]["uri"]] = [
                        (d["range"]["start"]["line"], d["range"]["start"]["character"],
                         d["range"]["end"]["character"], d["message"].split(": ", 1)[1])
                        for d in message["params"]["diagnostics"]]
                elif method == "window/logMessage":
                    logged.append(message["params"]["message"])
            return shown, logged

        version = 1
        for what, change, expected in (("written over in place", lambda: write_in_place("polish"),
                                        in_polish),
                                       ("rebuilt by rename", rebuild, in_english),
                                       ("renamed over", lambda: rename_over("polish"), in_polish)):
            with self.subTest(what):
                change()
                # A space typed at the end of a (a column past the end is the end): its
                # diagnostics, and b's, come from the new file.
                version += 1
                server.notify("textDocument/didChange", {
                    "textDocument": {"uri": a, "version": version},
                    "contentChanges": [edit(0, 1000, 0, 1000, " ")]})
                shown, logged = published(f"the diagnostics after the file was {what}")
                self.assertEqual(shown, expected)
                self.assertEqual(logged, ["velk-lsp: dictionary reloaded: " + mine])

        # A request is answered from the new file too: cat is unknown in English no more.
        rename_over("english")
        answer = server.request("textDocument/codeAction", {
            "textDocument": {"uri": a}, "context": {"diagnostics": []},
            "range": {"start": {"line": 0, "character": 1}, "end": {"line": 0, "character": 1}}})
        self.assertEqual(answer["result"], [])
        self.assertEqual(published("the diagnostics after the request")[0], in_english)

        # A file that is no dictionary: the request fails, the user is told, and the server
        # ends with status 2 once the file has had its two seconds to become whole.
        with open(mine, "w") as damaged:
            damaged.write("not a dictionary\n")
        lost = f"{mine}: changed, and no longer opens: not a dictionary"
        answer = server.request("textDocument/codeAction", {
            "textDocument": {"uri": a}, "context": {"diagnostics": []},
            "range": {"start": {"line": 0, "character": 1}, "end": {"line": 0, "character": 1}}})
        self.assertEqual(answer.get("error"), {"code": -32803, "message": lost})
        shown = [m for m in server.notifications if m.get("method") == "window/showMessage"]
        self.assertEqual([m["params"]["message"] for m in shown], ["velk-lsp: " + lost])
        self.assertNotIn("textDocument/publishDiagnostics",
                         [m.get("method") for m in server.notifications])
        self.assertEqual(self.server.process.wait(timeout=WAIT_SECONDS), 2)

    def test_protocol_errors(self):
        server = self.server
        answer = server.request("textDocument/codeAction", {})
        self.assertEqual(answer["error"]["code"], -32002)  # before initialize
        server.initialize({"language": "en"})
        server.send_raw(b"Content-Length: 9\r\n\r\n{not json")
        self.assertEqual(server.read("the parse error")["error"]["code"], -32700)
        self.assertEqual(server.request("no/such/method", {})["error"]["code"], -32601)
        self.assertEqual(server.request("textDocument/codeAction", {"range": 1})["error"]["code"],
                         -32602)
        # Still serving after all that.
        self.assertEqual(server.open("file:///b.txt", "teh"), [(0, 0, 3, "teh")])
        self.assertEqual(server.finish(), 0)

    def test_exit_without_shutdown_is_status_1(self):
        self.server.initialize({"language": "en"})
        self.server.notify("exit", None)
        self.assertEqual(self.server.process.wait(timeout=1), 1)

    def test_broken_framing_is_status_2(self):
        self.server.send_raw(b"Content-Type: text\r\n\r\n")
        self.server.process.stdin.close()
        self.assertEqual(self.server.process.wait(timeout=WAIT_SECONDS), 2)
        self.assertIn(b"without Content-Length", self.server.process.stderr.read())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])

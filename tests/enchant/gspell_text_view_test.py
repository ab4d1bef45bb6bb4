#!/usr/bin/env python3
"""A GTK window as a text editor has it: a GtkTextView with gspell's inline checking, on an X
server, with Velk's provider behind Enchant (run under with_velk_provider.sh and
with_window_manager.sh). The words gspell underlines must be those velk-cli spell lists.
gspell cuts words itself (a URL's parts, a hyphenated word whole), so the text holds neither.

Run: gspell_text_view_test.py VELK_CLI DICTIONARY TEXT LANGUAGE"""

import subprocess
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gspell", "1")
from gi.repository import GLib, Gspell, Gtk, Pango  # noqa: E402

VELK_CLI, DICTIONARY, TEXT, LANGUAGE = sys.argv[1:5]
WAIT_SECONDS = 30  # for gspell to underline the text once the window is shown


def underlined(buffer):
    """The words under the tag gspell marks misspelt words with (the buffer's only underline),
    in order."""
    tags = []
    buffer.get_tag_table().foreach(
        lambda tag: tags.append(tag)
        if tag.props.underline_set and tag.props.underline != Pango.Underline.NONE else None)
    words = []
    for tag in tags:
        at = buffer.get_start_iter()
        while at.forward_to_tag_toggle(tag):
            if at.starts_tag(tag):
                end = at.copy()
                end.forward_to_tag_toggle(tag)
                words.append((at.get_offset(), buffer.get_text(at, end, False)))
                at = end
    return [word for _, word in sorted(words)]


def main():
    with open(TEXT, encoding="utf-8") as source:
        text = source.read()
    # Each unknown word once, as spell lists them; spell's status is 1 when it finds one.
    listed = subprocess.run([VELK_CLI, "spell", "-d", DICTIONARY, TEXT], capture_output=True,
                            text=True, timeout=60).stdout.split()

    window = Gtk.Window(default_width=900, default_height=700)
    view = Gtk.TextView()
    view.get_buffer().set_text(text)
    Gspell.TextBuffer.get_from_gtk_text_buffer(view.get_buffer()).set_spell_checker(
        Gspell.Checker.new(Gspell.Language.lookup(LANGUAGE)))
    Gspell.TextView.get_from_gtk_text_view(view).set_inline_spell_checking(True)
    window.add(view)
    window.show_all()

    result = {"marked": []}

    def look():
        marked = underlined(view.get_buffer())
        seen = list(dict.fromkeys(marked))
        result["marked"] = seen
        if seen == listed:
            Gtk.main_quit()
            return False
        return True

    def give_up():
        Gtk.main_quit()
        return False

    GLib.timeout_add(100, look)
    GLib.timeout_add_seconds(WAIT_SECONDS, give_up)
    Gtk.main()
    if result["marked"] != listed:
        print(f"gspell underlined (each once): {result['marked']}\n"
              f"velk-cli spell lists:          {listed}\n"
              f"(waited up to {WAIT_SECONDS} s for them to agree)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

// Velk's engine: open a dictionary, ask whether a word exists, find its close spellings,
// match a pattern, rank the corrections of a misspelt word.
#pragma once

#include "velk/code_page.h"
#include "velk/corrections.h"
#include "velk/dictionary.h"
#include "velk/error.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"
#include "velk/version.h"
#include "velk/word_count.h"

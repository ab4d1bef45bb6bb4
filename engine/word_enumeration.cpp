// Every word of a dictionary: a depth-first walk taking each node's transitions in byte order,
// a word before its extensions.
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"
#include "engine/words_below.h"
#include "velk/search.h"

namespace velk {

namespace {

template <typename Sink>
void ListEveryWord(const Dictionary& dictionary, Sink& sink, std::stop_token stop) {
  Delivery delivery(sink, std::move(stop));
  char word[kMaxWordBytes];  // the path from the root to the visited node
  WordsBelow(dictionary, delivery).Deliver(ImageOf(dictionary).rootBase, word, 0);
}

}  // namespace

void ForEachWord(const Dictionary& dictionary, ResultSink& sink, std::stop_token stop) {
  ListEveryWord(dictionary, sink, std::move(stop));
}

void ForEachWordInBlocks(const Dictionary& dictionary, BlockSink& sink, std::stop_token stop) {
  ListEveryWord(dictionary, sink, std::move(stop));
}

}  // namespace velk

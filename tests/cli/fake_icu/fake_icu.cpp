// A library by ICU's name that holds none of its functions, for the test of what the programs
// say when the ICU they open is not one.
extern "C" int velk_fake_icu() { return 0; }

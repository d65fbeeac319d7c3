// A loadable library that lacks DllGetClassObject.
extern "C" __attribute__((visibility("default"))) int tessra_test_not_a_server() { return 0; }

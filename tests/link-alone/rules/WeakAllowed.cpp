// A rule that refers weakly to what the widget-free library may use: Qt Core,
// GMP and the C and C++ runtime. It links alone.
extern "C" {
[[gnu::weak]] const char* qVersion();
[[gnu::weak]] void __gmpz_init(void*);
[[gnu::weak]] int pthread_mutex_trylock(void*);
}
// std::terminate(), by its name in the C++ runtime.
void terminateNow() __asm__("_ZSt9terminatev") __attribute__((weak));

bool librariesThere() { return qVersion && __gmpz_init && pthread_mutex_trylock && terminateNow; }

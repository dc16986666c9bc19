// Program that gives the tests' precompiled header a target of its own.
int main() { return 0; }

// The game as players start it.
int main() { return 0; }

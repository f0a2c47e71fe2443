// ostrel_render (placeholder until the offline renderer is built).
int main() { return 0; }

/* The smallest shared object the module check takes: one function, no C
   library. Built by the fuzz build as a seed of the module check target. */
int tovi_seed_module(int x) {
  return x + 1;
}

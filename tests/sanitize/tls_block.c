/* A module with a large thread-local block, for leak_scan_tls.c: opened with
   dlopen, its block is made on the first use and reached through
   __tls_get_addr, which the sanitizer runtime watches. */
static __thread char block[1 << 20];

char* tls_block(void) {
    block[0] = 1;
    return block;
}

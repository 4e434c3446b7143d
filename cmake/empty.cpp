// The one source of a library whose folder holds headers alone.

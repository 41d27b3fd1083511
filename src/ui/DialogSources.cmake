# target_sources(korvan_ui PRIVATE ...) for the dialogs and printing.

# Unicode text segmentation (line, word and grapheme boundaries) and number
# formats per language by ICU, for the engine's text layout and name rule.
find_package(ICU REQUIRED COMPONENTS uc i18n)
target_link_libraries(tolvane_engine PUBLIC ICU::uc ICU::i18n)

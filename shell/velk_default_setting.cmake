# Writes a QSettings file whose "dicname" names dictionary: the system-wide default setting.
# Used at configure time (the build tree) and at install time (the install's prefix).
function(velk_write_default_setting output dictionary)
  string(REPLACE "\\" "\\\\" quoted "${dictionary}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  file(WRITE ${output} "[General]\ndicname=\"${quoted}\"\n")
endfunction()

# The script driver's own commands: frames, store access, dates and relaunching on the same store.
frames 3
expect state {"frame": 3, "timeScale": 1}
set Coins int 250
set Name string Pip <b>the</b> "brave"
set Volume float 0.5
# a key with spaces is written in double quotes; get takes the rest of the line either way
set "Starry Window_Bought" int 0
expect get "Starry Window_Bought" {"type": "int", "value": 0}
expect get Starry Window_Bought {"value": 0}
expect get Coins {"type": "int", "value": 250}
expect get Name {"type": "string", "value": "Pip <b>the</b> \"brave\""}
expect get Volume {"type": "float", "value": 0.5}
expect get Nothing {"absent": true}
expect keys {"keys": {"Coins": {"value": 250}, "Name": {"type": "string"}}}
# 0.5 s is exactly 15 frames
wait 0.5
expect state {"frame": 18}
date 2027-03-01
relaunch
expect get Coins {"value": 250}
expect objects {"objects": [{"name": "Main Camera"}]}

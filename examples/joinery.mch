Ordinary:
Workcenter:         Saw
  Comment:            Hours
  RGB:                31;90;150
  Release:            0
  Status:             A

Workcenter:         Planer
  Comment:            Planing and thicknessing
  RGB:                28;120;100
  Release:            0
  Status:             A

Workcenter:         Router
  Comment:            Joints and profiles
  RGB:                160;90;30
  Release:            0
  Status:             A

Workcenter:         Sander
  Comment:            Wide-belt sander
  RGB:                150;45;60
  Release:            0
  Status:             A

Workcenter:         Finishing
  Comment:            Oil, lacquer and assembly
  RGB:                95;65;150
  Release:            0
  Status:             A


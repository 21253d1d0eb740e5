Ordinary:
Workcenter:         Mixer
  Comment:            Minutes from four in the morning
  RGB:                31;90;150
  Release:            0
  Status:             A

Workcenter:         Bench
  Comment:            Dividing and shaping
  RGB:                28;120;100
  Release:            0
  Status:             A

Workcenter:         Proofer
  Comment:            One rack at a time
  RGB:                160;90;30
  Release:            0
  Status:             A

Workcenter:         Oven
  Comment:            The deck oven
  RGB:                150;45;60
  Release:            0
  Status:             A

Workcenter:         Packing
  Comment:            Cooling, slicing and boxing
  RGB:                95;65;150
  Release:            0
  Status:             A


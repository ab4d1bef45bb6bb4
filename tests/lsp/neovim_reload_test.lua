-- Neovim's own LSP client with velk-lsp while the dictionary is written over in place and
-- renamed over: after each change, the next edit's diagnostics come from the new file alone.
-- Run: VELK_LSP=... VELK_CLI=... nvim --headless --clean -u neovim_reload_test.lua
-- Prints what differs and exits 1, else exits 0. Each wait is bounded and says what it awaited.

local support = dofile(vim.fn.fnamemodify(debug.getinfo(1, 'S').source:sub(2), ':h') ..
                      '/neovim_support.lua')
local fail, finish, shown = support.fail, support.finish, support.shown

local function wait_for(what, want)
  support.wait_for(what .. ': diagnostics "' .. want .. '"', function() return shown() == want end)
end

local folder = vim.fn.tempname()
vim.fn.mkdir(folder, 'p')
local mine = folder .. '/mine.bin'
for name, words in pairs({ english = 'cat\ndog\nthe\n', polish = 'kot\npies\nthe\nlas\n' }) do
  vim.fn.system({ os.getenv('VELK_CLI'), 'build', '-o', folder .. '/' .. name .. '.bin', '-' }, words)
  if vim.v.shell_error ~= 0 then
    fail('velk-cli build failed for ' .. name)
    finish()
  end
end

local function bytes(path)
  local file = assert(io.open(path, 'rb'))
  local content = file:read('a')
  file:close()
  return content
end

local function write_in_place(name)
  local file = assert(io.open(mine, 'wb'))  -- the same file, cut to nothing
  file:write(bytes(folder .. '/' .. name .. '.bin'))
  file:close()
end

local function rename_over(name)
  local file = assert(io.open(mine .. '.new', 'wb'))
  file:write(bytes(folder .. '/' .. name .. '.bin'))
  file:close()
  assert(os.rename(mine .. '.new', mine))
end

rename_over('english')
vim.cmd('edit ' .. vim.fn.fnameescape(folder .. '/text.txt'))
vim.api.nvim_buf_set_lines(0, 0, -1, true, { 'cat kot' })
local client = vim.lsp.start_client({
  name = 'velk',
  cmd = { os.getenv('VELK_LSP') },
  root_dir = vim.fn.getcwd(),
  init_options = { dictionary = mine },
})
vim.lsp.buf_attach_client(0, client)
local english, polish = '0:4-7 kot', '0:0-3 cat'
wait_for('as opened', english)

for _, step in ipairs({
  { 'written over in place', function() write_in_place('polish') end, polish },
  { 'renamed over', function() rename_over('english') end, english },
}) do
  step[2]()
  -- A space typed at the end of the line.
  local line = vim.api.nvim_buf_get_lines(0, 0, 1, true)[1]
  vim.api.nvim_buf_set_text(0, 0, #line, 0, #line, { ' ' })
  wait_for(step[1], step[3])
end
vim.fn.delete(folder, 'rf')
finish()

/*
 * Builds the forms menu from one constant table and runs its clicks from the same table. The
 * constructor turns each row of BOTOES into a tool button, files it in botoes under its control
 * name and links the buttons in tab order. A click brings that name back to clicar, which finds
 * the row again, hides the menu and opens the row's screen if it names one. Control names must be
 * unique, because both the hash and the search go by them.
 */
#include "session/painel_formulario.h"
#include "ui/kit.h"

#include "core/contexto.h"
#include "core/globais.h"
#include "core/sessao_log.h"
#include "ui/registro_telas.h"

#include <QStyle>
#include <QToolButton>

namespace korv {

namespace {

// qRgb sets the alpha byte to 255, so no colour here can equal the 0 that stands for the
// platform's own button colour.
constexpr QRgb AMARELO = qRgb(255, 255, 192);
constexpr QRgb CIANO = qRgb(192, 255, 255);
constexpr QRgb LARANJA = qRgb(255, 224, 192);
constexpr QRgb VERDE = qRgb(192, 255, 192);
constexpr QRgb CINZA = qRgb(224, 224, 224);

// clang-format off
const BotaoFormulario BOTOES[] = {
    {"BTCADASTRO_CLIENTE", "CADASTRO CLIENTE", 1, 1, AMARELO, 0, "SIS_FRMCADASTRO_CLIENTE", "S332002", "BTCADASTRO_CLIENTE_Click "},
    {"BTCADASTRO_FORNECEDOR", "CADASTRO FORNECEDOR", 1, 2, AMARELO, 1, "SIS_FRMCADASTRO_FORNECEDOR", "S332012", "BTCADASTRO_FORNECEDOR_Click"},
    {"BTCADASTRO_EMPRESA", "CADASTRO EMPRESA", 1, 3, AMARELO, 2, "SIS_FRMCADASTRO_EMPRESA", "S332003", "BTCADASTRO_EMPRESA_Click"},
    {"BTCADASTRO_FUNCIONARIO", "CADASTRO FUNCIONARIO", 1, 4, AMARELO, 3, "SIS_FRMCADASTRO_FUNCIONARIO", "S332004", "BTCADASTRO_FUNCIONARIO_Click"},
    {"BTCADASTRO_USUARIO", "CADASTRO USUARIO", 1, 5, AMARELO, 8, "SIS_FRMCADASTRO_USUARIO", "S332005", "BTCADASTRO_USUARIO_Click"},
    {"BTCADASTRO_CEP", "CADASTRO CEP", 2, 1, CIANO, 17, "SIS_FRMCEP", "S332006", "BTCADASTRO_CEP_Click"},
    {"BTCONFIG_FISCAL", "CONFIGURAÇÃO FISCAL", 2, 2, LARANJA, 15, "SIS_FRMCONFFISCAL", "S332007", "BTCONFIG_FISCAL_Click "},
    {"BTCONFIG_COMERCIO", "CONFIGURAÇÃO VENDAS", 2, 3, AMARELO, 7, "SIS_FRMCONFVENDAS", "S332008", "BTCONFIG_COMERCIO_Click "},
    {"BTCONFIG_COMPRA", "CONFIGURAÇÃO COMPRA", 2, 4, AMARELO, 4, "SIS_FRMCONFCOMPRA", "S332009", "BTCONFIG_COMPRA_Click"},
    {"BTCONFIG_DEREC", "CONFIGURAÇÃO DEREC", 2, 5, AMARELO, 19, "SIS_FRMCONFDEREC", "S332010", "BTCONFIG_DEREC_Click"},
    {"BTCONFIG_ESTOQUE", "CONFIGURAÇÃO ESTOQUE", 3, 1, VERDE, 11, "SIS_FRMCONFESTOQUE", "S332011", "BTCONFIG_ESTOQUE_Click "},
    {"BTCONFIG_CPRA", "CONFIGURAÇÃO GERAL", 3, 2, VERDE, 12, "SIS_FRMCONFGERAL", "S332012", "BTCONFIG_CPRA_Click"},
    {"BTCONFIG_SERVINFO", "CONFIGURAÇÃO SERVIÇO", 3, 3, VERDE, 13, "SIS_FRMCONFIGURACAO_SERVAT", "S332013", "BTCONFIG_SERVINFO_Click "},
    {"BTCONFIG_SEGURANCA", "CONFIGURAÇÃO SEGURANCA", 3, 4, VERDE, 14, "SIS_FRMCONFSEGURANCA", "S332014", "BTCONFIG_SEGURANCA_Click"},
    {"BTCONFIG_ESTATISTICA", "CONFIGURAÇÃO ESTATISTICA", 3, 5, VERDE, 9, "SIS_FRMCONFESTATISTICA", "S332015", "BTCONFIG_ESTATISTICA_Click "},
    {"BTATUALIZAR_SHA", "&ATUALIZAR SENHA", 4, 1, 0, 20, "SIS_FRMATUALIZA_SENHA", "S332018", "BTATUALIZAR_SHA_Click"},
    {"BTLAVANDERIA", "LAVANDERIA", 4, 2, CINZA, 18, nullptr, nullptr, nullptr},
    {"BTSUPERVISOR", "SUPERVISOR ", 4, 2, CINZA, 5, "SIS_FRMSUPERVISOR", "S332017", "BTSUPERVISOR_Click"},
    {"BTCONFIG_CTRLP", "CONFIGURAÇÃO CTRLP", 4, 3, CINZA, 16, "SIS_FRMCONFCTRLP", "S332019", "BTCONFIG_CTRLP_Click"},
    {"BTCONFIG_CTRLQ", "CONFIGURAÇÃO CTRLQ", 4, 4, CINZA, 6, "SIS_FRMCONFCTRLQ", "S332021", "BTCONFIG_CTRLQ_Click"},
    {"BTSAIR", "SAIR", 4, 5, 0, 10, nullptr, "S332016", "BTSAIR_Click"},
};
// clang-format on

const QStyle::StandardPixmap FIGURAS[] = {
    QStyle::SP_FileDialogContentsView, QStyle::SP_DirHomeIcon,   QStyle::SP_ComputerIcon,
    QStyle::SP_FileDialogDetailedView, QStyle::SP_DriveNetIcon,  QStyle::SP_FileDialogInfoView,
    QStyle::SP_FileIcon,               QStyle::SP_DirIcon,       QStyle::SP_DriveHDIcon,
};

}  // namespace

// The count goes out through quantidade, which is written unconditionally and so must point to an
// int. The array has static storage and is not the caller's to free.
const BotaoFormulario *botoesFormulario(int *quantidade) {
    *quantidade = int(std::size(BOTOES));
    return BOTOES;
}

SIS_FRMFORMULARIO::SIS_FRMFORMULARIO() {
    setObjectName(QStringLiteral("SIS_FRMFORMULARIO"));
    setWindowTitle(QStringLiteral("FORMULARIOS"));
    setFixedSize(kit::px(7965), kit::px(5325));
    CMBSEL->hide();
    // Positions are in the units kit::px converts. Columns are 1560 apart and rows 1320, which
    // leaves 105 between buttons of 1455 by 1215; the cell in row 3, column 2 starts at 1680,
    // 2760.
    const int esquerdas[] = {120, 1680, 3240, 4800, 6360};
    const int topos[] = {120, 1440, 2760, 4080};
    // One slot per row, filled by the row's ordem and not by its place in the table. If two rows
    // shared an ordem, the later button would take the slot and the earlier one would drop out of
    // the tab chain.
    QList<QAbstractButton *> porOrdem(int(std::size(BOTOES)), nullptr);
    int i = 0;
    for (const BotaoFormulario &b : BOTOES) {
        auto *t = new QToolButton(this);
        const QString controle = QString::fromLatin1(b.controle);
        t->setObjectName(controle);
        t->setText(QString::fromUtf8(b.legenda));
        t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The nine figures repeat down the table: index 9, BTCONFIG_DEREC, gets figure 0 again.
        // Inserting a row therefore shifts the icons of the rows after it, except for BTSAIR.
        t->setIcon(style()->standardIcon(controle == QLatin1String("BTSAIR")
                                             ? QStyle::SP_DialogCloseButton
                                             : FIGURAS[i % int(std::size(FIGURAS))]));
        t->setIconSize(QSize(32, 32));
        t->setGeometry(kit::px(esquerdas[b.coluna - 1]), kit::px(topos[b.linha - 1]), kit::px(1455), kit::px(1215));
        kit::caberLegenda(t);
        if (b.fundo) t->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; }").arg(QColor(b.fundo).name()));
        // Availability is asked once, here, so a screen has to be registered before the menu is
        // constructed.
        if (b.tela) t->setEnabled(telaRegistrada(QString::fromLatin1(b.tela)));
        if (b.local) connect(t, &QToolButton::clicked, this, [this, controle] { clicar(controle); });
        botoes.insert(controle, t);
        if (b.ordem < porOrdem.size()) porOrdem[b.ordem] = t;
        ++i;
    }
    // For a missing name operator[] of QHash would insert a null pointer, so this name and
    // BTSUPERVISOR must stay in the table.
    botoes[QStringLiteral("BTATUALIZAR_SHA")]->setToolTip(
        QStringLiteral("PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS"));
    // "SUPERVISOR " lies over "LAVANDERIA" in the shared cell.
    botoes[QStringLiteral("BTSUPERVISOR")]->raise();
    QWidget *anterior = nullptr;
    for (QAbstractButton *b : porOrdem) {
        if (!b) continue;
        if (anterior) setTabOrder(anterior, b);
        anterior = b;
    }
    Form_Load();
}

void SIS_FRMFORMULARIO::Form_Load() {
    tratar("S332000", "Form_Load", [&] {
        TELA_ATUAL = QStringLiteral("FORMULARIO SISTEMA");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMFORMULARIO::INICIAR_TELA() {
    tratar("S332020", "INICIAR_TELA", [&] {
        if (LBLPROCESSO == QLatin1String("INICIAR")) return;
    });
}

// An unknown name, or a row whose local is null, falls through and leaves the menu visible.
// BTCADASTRO_CEP runs under S332006, hides the menu and opens SIS_FRMCEP; BTSAIR has no tela, so
// it only hides the menu.
void SIS_FRMFORMULARIO::clicar(const QString &controle) {
    for (const BotaoFormulario &b : BOTOES) {
        if (QString::fromLatin1(b.controle) != controle || !b.local) continue;
        tratar(b.local, b.rotina, [&] {
            hide();
            if (controle == QLatin1String("BTATUALIZAR_SHA")) {
                // The log is closed before the password screen opens. Without a panel context
                // default labels are used, and text that is not a number converts to 0.
                const RotulosSessao r = contextoPainel().value_or(RotulosSessao{});
                FECHAR_KORVANDE_LOG(QStringLiteral("KORVANDE"), r.LBLCUS.toInt());
            }
            if (b.tela) abrirTela(QString::fromLatin1(b.tela));
        });
        return;
    }
}

}  // namespace korv

#include "session/login_abertura_senha.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/configuracoes.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/sessao_log.h"
#include "core/verificacoes.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"
#include "platform/sistema.h"
#include "session/acesso_rotinas.h"
#include "session/login_abertura_senha_dados.h"
#include "session/login_primeira_execucao.h"
#include "session/login_teclas.h"
#include "session/login_versao.h"
#include "session/rcfi_log.h"
#include "session/senha_atualiza.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

namespace {

// Keeps the run alive while one screen hands over to the next.
class ManterExecucao {
public:
    ManterExecucao() : m_antes(QGuiApplication::quitOnLastWindowClosed()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    ~ManterExecucao() { QGuiApplication::setQuitOnLastWindowClosed(m_antes); }

private:
    bool m_antes;
};

}  // namespace

void encerrarSeNadaAberto() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) return;
    QCoreApplication::quit();
}

void abrirPainelPrincipal() {
    if (abrirTela(QStringLiteral("ABERTURA"))) return;
    // Until the main panel is part of the program, a plain window stands in
    // for it.
    QDialog w;
    w.setObjectName(QStringLiteral("ABERTURA_PROVISORIO"));
    w.setWindowTitle(QStringLiteral("KORVANDE 18 - PAINEL CONTROLE -- "));
    auto *l = new QVBoxLayout(&w);
    l->addWidget(new QLabel(QStringLiteral("KORVANDE 18 - PAINEL CONTROLE"), &w));
    w.resize(800, 600);
    dialogs().mostrarModal(&w);
}

ABERTURA_SENHA::ABERTURA_SENHA() {
    setObjectName(QStringLiteral("ABERTURA_SENHA"));
    setWindowTitle(QStringLiteral("ACESSO AO SISTEMA KORVANDE PAINEL CTRLE 18.0"));
    LBLSENHA = new QLabel(QStringLiteral("Por Favor Inforne o Usuario e Senha     "), this);
    LBLMUSUARIO = new QLabel(QStringLiteral("USUARIO"), this);
    LBLMSENHA = new QLabel(QStringLiteral("SENHA"), this);
    TXTUSUARIO = new QLineEdit(this);
    TXTUSUARIO->setObjectName(QStringLiteral("TXTUSUARIO"));
    TXTSENHA = new QLineEdit(this);
    TXTSENHA->setObjectName(QStringLiteral("TXTSENHA"));
    kit::caixaDeSenha(TXTSENHA);
    BTOK = new QPushButton(QStringLiteral("OK"), this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTCANCELAR = new QPushButton(QStringLiteral("CANCELAR"), this);
    BTCANCELAR->setObjectName(QStringLiteral("BTCANCELAR"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTOK->setAutoDefault(false);
    BTCANCELAR->setAutoDefault(false);
    CMBSEL->hide();

    auto *g = new QGridLayout(this);
    g->addWidget(LBLSENHA, 0, 0, 1, 3);
    g->addWidget(LBLMUSUARIO, 1, 0);
    g->addWidget(TXTUSUARIO, 1, 1, 1, 2);
    g->addWidget(LBLMSENHA, 2, 0);
    g->addWidget(TXTSENHA, 2, 1, 1, 2);
    g->addWidget(BTOK, 3, 1);
    g->addWidget(BTCANCELAR, 3, 2);

    // The login name and the password are taken exactly as typed.
    manterComoDigitado(TXTUSUARIO);
    manterComoDigitado(TXTSENHA);
    new FiltroTeclas(TXTUSUARIO, [this](QKeyEvent *k) {
        if (!ehEnter(k)) return false;
        tratar("S130006", "TXTUSUARIO_KeyPress", [&] {
            if (!TXTUSUARIO->text().isEmpty()) TXTSENHA->setFocus();
        });
        return true;
    });
    new FiltroTeclas(TXTSENHA, [this](QKeyEvent *k) {
        // The full stop never reaches the box; the comma does, as on the
        // password screens that store it: a password set there with a comma
        // could not be typed here otherwise.
        if (ehTecla(k, QLatin1Char('.'))) return true;
        if (!ehEnter(k)) return false;
        tratar("S130005", "TXTSENHA_KeyPress", [&] { BTOK_Click(); });
        return true;
    });
    new FiltroClique(LBLMSENHA, [this] { LBLMSENHA_Click(); });
    connect(BTOK, &QPushButton::clicked, this, [this] { BTOK_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });

    setContextoLogin([this] {
        RotulosSessao r;
        r.LBLCUS = LBLCUS;
        r.LBLCMS = LBLCMS;
        r.LBLcCUDRU = LBLcCUDRU;
        r.LBLCOMPUTADOR = LBLCOMPUTADOR;
        return r;
    });
    Form_Load();
}

ABERTURA_SENHA::~ABERTURA_SENHA() { setContextoLogin(nullptr); }

void ABERTURA_SENHA::Form_Load() {
    tratar("S130000", "Form_Load", [&] {
        LBLPRC = QStringLiteral("99701");
        LBLPSE = QStringLiteral("9907");
        TXTUSUARIO->clear();
        TXTSENHA->clear();
        LBLUSUARIO = QStringLiteral("USUARIO");
        IDENTIFICAR_FORMULARIO_LOGIN();
        LBLCOMPUTADOR = NOME_COMPUTADOR();
        LBLcCUDRU = QString::number(BUSCAR_CODIGO_COMPUTADOR(LBLCOMPUTADOR));
        LBLSENHA->setText(QStringLiteral("INFORME A SENHA DO SUPERVISOR"));
    });
}

void ABERTURA_SENHA::IDENTIFICAR_FORMULARIO_LOGIN() {
    tratar("S130001", "IDENTIFICAR_FORMULARIO", [&] {
        LBLCMS = QStringLiteral("1");
        LBLCFS = QStringLiteral("130");
        LBLcRSS = codigoInstalacao();
    });
}

void ABERTURA_SENHA::VERIFICAR_PRIMEIRA_EXECUCAO() {
    tratar("S130000", "Form_Load", [&] {
        if (existeUsuarioAtivo()) return;
        // No window stands on the screen between one installation page and
        // the next: the run goes on all the same.
        ManterExecucao manter;
        if (!abrirPrimeiraExecucao()) {
            // Without a user nobody can enter: the run ends.
            ENCERRAR_PROGRAMA(0);
        }
        LBLcRSS = codigoInstalacao();
        // The installation's screens are gone: the login, shown now, is
        // ready for the new supervisor's name.
        TXTUSUARIO->setFocus();
    });
}

void ABERTURA_SENHA::BTCANCELAR_Click() {
    tratar("S130002", "BtCancelar_Click", [&] { ENCERRAR_PROGRAMA(0); });
}

void ABERTURA_SENHA::BTOK_Click() {
    tratar("S130003", "BTOK_Click", [&] {
        if (TXTUSUARIO->text().isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA KORVANDE"));
            return;
        }
        if (TXTSENHA->text().isEmpty()) {
            MsgBox(QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA KORVANDE"));
            return;
        }
        auto recusar = [&] {
            TXTSENHA->clear();
            TXTSENHA->setFocus();
        };
        // Access check.
        QString senha = TXTSENHA->text();
        const qint32 cus = VALIDAR_ACESSO(TXTUSUARIO->text(), senha, qint16(LBLCMS.toInt()));
        senha.fill(QLatin1Char(' '));
        senha.clear();
        LBLCUS = QString::number(cus);
        if (cus == 0) return recusar();

        // Computer check.
        if (BUSCAR_CONFDRU_TEXTO(QStringLiteral("CONFDRU_SEGURANCA"), QStringLiteral("CTRL_PC"), LBLcRSS.toInt()) ==
            QStringLiteral("S")) {
            LBLcCUDRU = QString::number(BUSCAR_CODIGO_COMPUTADOR(LBLCOMPUTADOR));
            LBLSETOR = QString::number(BUSCAR_SETOR_USUARIO(cus));
            LBLDOE = LBLSETOR != QStringLiteral("0") ? QString::number(BUSCAR_DEPTO_SETOR(LBLSETOR.toInt()))
                                                     : QStringLiteral("0");
            if (!VERIFICAR_PERMISSAO_COMPUTADOR(cus, LBLcCUDRU.toInt(), LBLSETOR.toInt(), LBLDOE.toInt()))
                return recusar();
        }

        // Version check; a newer program recorded in the database is
        // copied into the staging folder and the run ends.
        if (VERIFICAR_VERSAO_MODULO(LBLCMS, cus) == QStringLiteral("SIM")) {
            ATUALIZAR_SISTEMA();
            // Only reached when the update could not be made: the login
            // goes on with this program.
        }

        USUARIO_ATUAL = cus;

        // Single session.
        if (!VERIFICAR_BLOQUEIO_LOG(QStringLiteral("KORVANDE"), cus, LBLCOMPUTADOR, qint16(LBLCMS.toInt()))) {
            ManterExecucao manter;
            SIS_FRMRCFI_LOG &r = tela<SIS_FRMRCFI_LOG>();
            r.LBLCUS = LBLCUS;
            r.LBLCMS = LBLCMS;
            descarregar();
            dialogs().mostrar(&r);
            return;
        }

        // Password expiry.
        if (BUSCAR_CONFDRU_TEXTO(QStringLiteral("CONFDRU_SEGURANCA"), QStringLiteral("CTRL_VS"), LBLcRSS.toInt()) ==
            QStringLiteral("S")) {
            const qint32 validade =
                BUSCAR_CONFDRU_NUMERO(QStringLiteral("CONFDRU_SEGURANCA"), QStringLiteral("PRZ_VS"),
                                      qint16(LBLcRSS.toInt()));
            // A user with no recorded date counts as changed today.
            LBLDTVAL = BUSCAR_DATA_SENHA(cus);
            QDate d = QDate::fromString(LBLDTVAL, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) d = QDate::currentDate();
            LBLDTVAL = d.toString(QStringLiteral("dd/MM/yyyy"));
            const qint64 idade = d.daysTo(QDate::currentDate());
            LBLDIAS = QString::number(idade);
            if (idade > validade - 3 && idade < validade) {
                LBLDIAS = QString::number(validade - idade);
                const Resposta r = MsgBox(QStringLiteral("FALTA MENOS DE ") + LBLDIAS +
                                              QStringLiteral(" DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA "
                                                             "AGORA  ?"),
                                          Botoes::SimNao, Icone::Nenhum, QStringLiteral("ATENÇÃO !"));
                if (r == Resposta::Sim) return abrirAtualizaSenha();
            } else if (idade == validade) {
                return abrirAtualizaSenha();
            } else if (idade > validade) {
                // The password has expired: the user is blocked until a
                // supervisor releases him or gives him a new password. The
                // login stays as it is; the next attempt meets the block.
                bloquearSenhaVencida(qint32(cus));
                return;
            }
        }
        entregarAoPainel();
    });
}

void ABERTURA_SENHA::abrirAtualizaSenha() {
    ManterExecucao manter;
    descarregar();
    TELA_CHAMADORA = QStringLiteral("ATUALIZAR SENHA");
    mostrarModal(&tela<SIS_FRMATUALIZA_SENHA>());
    encerrarSeNadaAberto();
}

std::optional<EntregaLogin> &entregaLogin() {
    static std::optional<EntregaLogin> e;
    return e;
}

void ABERTURA_SENHA::entregarAoPainel() {
    entregaLogin() = EntregaLogin{qint32(LBLCUS.toInt()), LBLcRSS, LBLcCUDRU, LBLCOMPUTADOR, nomeUsuarioValidado()};
    {
        ManterExecucao manter;
        descarregar();
        abrirPainelPrincipal();
    }
    encerrarSeNadaAberto();
}

void ABERTURA_SENHA::ATUALIZAR_SISTEMA() {
    MsgBox(QStringLiteral(
        "O Sistema Korvande Tem Novidades - Ajustes  e Correçoes  ,Sendo Implantadas ,Existe Nova Versao Do Sistema ,O "
        "Sistema Sera Atualizado,Aguarde Tempo Necessario Para Atualizar ,Detalhe a Atualização e Remota e Depende de "
        "Acesso a Internet ,Se desejar Saber das Mudanças Acesse Painel de AJUDA ,Apos a Atualização ,Acesse "
        "Novamente o SITEMA KORVANDE , Aguarde a ATUALIZAÇÃO SERA INICIALIZADA!!!!!"));
    const FonteAtualizacao fonte = lerFonteAtualizacao();
    const QString &origem = fonte.origem, &tipo = fonte.tipo;
    // Files are copied only from the update folder into the staging folder;
    // of the source row only the file name pattern is used.
    QStringList copiados;
    if (tipo == QStringLiteral("FTP"))
        ATUALIZAR_VIA_FTP();
    else if (tipo == QStringLiteral("LOCAL"))
        copiados = CopiaArquivo(origem);
    else if (tipo == QStringLiteral("REDE LOCAL") || tipo == QStringLiteral("SERVIDOR"))
        copiados = CopiaArquivo(QStringLiteral("*.exe"));
    if (copiados.isEmpty()) {
        MsgBox(QStringLiteral(
            "NÃO FOI POSSIVEL ATUALIZAR O SISTEMA KORVANDE ,A ORIGEM DA ATUALIZAÇÃO NÃO FOI LOCALIZADA OU A CÓPIA "
            "FALHOU ,INFORME AO SUPERVISOR DO SISTEMA. O ACESSO CONTINUA COM A VERSAO ATUAL"));
        return;
    }
    const Versao nova = versaoDoModulo(LBLCMS.toInt());
    LBLMAJOR = QString::number(nova.maior);
    LBLMINOR = QString::number(nova.menor);
    LBLREVISION = QString::number(nova.rev);
    GRAVAR_KORVANDE18_COMPUTADOR_ATVERSAO();
    ENCERRAR_PROGRAMA(0);
}

QStringList ABERTURA_SENHA::CopiaArquivo(const QString &origem) {
    QStringList copiados;
    tratar("S130008", "CopiaArquivo", [&] {
        const QString padrao = padraoDaOrigem(origem);
        if (padrao.isEmpty()) return;
        // A missing source folder or a failed copy is told to the user by
        // the caller; the login then goes on with this program.
        try {
            copiados = COPIAR_ATUALIZACAO(padrao);
        } catch (const std::exception &) {
            copiados.clear();
        }
    });
    return copiados;
}

void ABERTURA_SENHA::ATUALIZAR_VIA_FTP() {
    tratar("S130007", "TXTUSUARIO_KeyPress ", [&] {
        // The installation's transfer settings are read, but no file is
        // fetched this way: nothing reaches the staging folder.
        lerAcessoArquivos(LBLcRSS.toInt());
    });
}

void ABERTURA_SENHA::LBLMSENHA_Click() {
    tratar("S130004", "LBLMSENHA_Click", [] {});
}

void ABERTURA_SENHA::GRAVAR_KORVANDE18_COMPUTADOR_ATVERSAO() {
    tratar("S130009", "GRAVAR_KORVANDE18_COMPUTADOR_ATVERSAO", [&] {
        gravarAtualizacaoComputador({.cCUDRU = LBLcCUDRU.toInt(),
                                     .cms = LBLCMS.toInt(),
                                     .maior = LBLMAJOR.toInt(),
                                     .menor = LBLMINOR.toInt(),
                                     .rev = LBLREVISION.toInt(),
                                     .cus = LBLCUS.toInt()});
    });
}

}  // namespace korv
